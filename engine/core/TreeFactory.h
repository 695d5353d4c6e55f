#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
struct TemplateData;

// Building a template's objects and copying a live tree read and write the classes' fields
// through the scene-file code (engine/scene), which sits above the core. The scene asks for
// both through this seam; the scene-file module installs itself in it when a program links
// that module, so the core never depends on it.
class TreeFactory {
public:
    virtual ~TreeFactory() = default;
    // The template's objects under parent; with a pose the root is placed at it in world space.
    virtual GameObject* Instantiate(Scene& scene, const TemplateData& t, Transform* parent, const Vec3* position,
                                    const Quat* rotation) const = 0;
    // A copy of a live tree under parent: links inside it point into the copy, others stay.
    virtual GameObject* Clone(Scene& scene, const GameObject& original, Transform* parent) const = 0;

    static void Install(const TreeFactory& factory);
    // Throws std::logic_error in a program that links no scene-file module.
    static const TreeFactory& Get();
};

}  // namespace engine
