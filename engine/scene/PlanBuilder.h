#pragma once
#include "engine/core/Template.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Creates a plan's objects in a scene and loads their fields; links resolve within the file.
// Call it under an activation batch, so nothing built gets a call before the whole file is in:
// a failure destroys what was built (which had no call yet) and throws SceneError.
class PlanBuilder {
public:
    // The plan's roots under parent.
    static void Build(Scene& scene, const Plan& plan, Transform* parent);
    // A template's objects under parent; returns its root.
    static GameObject* BuildTemplate(Scene& scene, const TemplateData& t, Transform* parent);
    // Builds the plan in a scene that never runs, and drops it: finds every problem of a file
    // without creating anything in a live scene.
    static void Rehearse(const Plan& plan);
};

}  // namespace engine
