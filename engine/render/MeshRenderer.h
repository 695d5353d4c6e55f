#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// Draws a built-in mesh (see MeshLibrary: "Cube", "Sphere", "Capsule", "Cylinder", "Plane")
// with its own material. `size` and `center` place the mesh in the object's space, so a
// box can match its collider without scaling the object's children (units: metres).
class MeshRenderer final : public Component {
    ENGINE_TYPE(MeshRenderer)
public:
    std::string mesh = "Cube";
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};
    Material& material() { return material_; }
    const Material& material() const { return material_; }

private:
    Material material_;
    Color color() const { return material_.color; }
    void SetColor(Color c) { material_.color = c; }
    void CheckFields() const;
};

}  // namespace engine
