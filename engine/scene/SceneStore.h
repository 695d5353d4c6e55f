#pragma once
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Storing live objects as template documents, and copying them through that form.
class SceneStore {
public:
    // A live object and its children as a template document: links inside the tree by the
    // tree's own ids ("#0" is the root), links outside it as numbered outside links.
    static Json Store(const GameObject& root);
    // A copy of a live tree under parent: links inside the copied tree point into the copy,
    // links outside it stay. Throws SceneError for a class that cannot be created.
    static GameObject* Clone(Scene& scene, const GameObject& original, Transform* parent);
};

}  // namespace engine
