#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws a built-in mesh ("Cube", "Sphere", "Capsule", "Plane") with its own material.
class MeshRenderer final : public Component {
    ENGINE_TYPE(MeshRenderer)
public:
    std::string mesh = "Cube";
    Material& material() { return material_; }
    const Material& material() const { return material_; }

private:
    Material material_;
    Color color() const { return material_.color; }
    void SetColor(Color c) { material_.color = c; }
};

}  // namespace engine
