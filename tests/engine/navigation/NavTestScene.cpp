/*
 * Builds the ground, boxes and agents of a test scene and runs frames until an agent arrives or
 * comes to rest. Building runs no frames, so a caller steps the engine before it expects an agent
 * to be on the mesh.
 */
#include "NavTestScene.h"

#include "engine/core/Scene.h"

namespace navtest {

NavTestScene::NavTestScene() { engine.SetFrameDelta(engine.clock().fixedDeltaTime); }

bool NavTestScene::WalkUntilArrived(NavMeshAgent& agent, float seconds) {
    // Being near the end is not enough: without the speed condition an agent still rolling in
    // would count as arrived.
    return engine.RunUntil(
        [&] { return agent.hasPath() && !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance() + 0.05f &&
                     glm::length(agent.velocity()) < 0.05f; },
        seconds);
}

bool NavTestScene::WalkUntilStill(NavMeshAgent& agent, float seconds) {
    // Without this head start an agent that has not begun to move would count as still at once.
    engine.RunFor(0.5f);  // under way
    return engine.RunUntil([&] { return !agent.pathPending() && glm::length(agent.velocity()) < 0.01f; }, seconds);
}

GameObject& NavTestScene::Chunk(const std::string& name, Vec3 position, Vec2 size) {
    GameObject& root = scene().CreateGameObject(name);
    root.transform().SetPosition(position);
    Box(name + " ground", {0, -0.5f, 0}, {size.x, 1, size.y}, &root.transform());
    root.AddComponent<NavMeshSurface>();
    return root;
}

BoxCollider& NavTestScene::Box(const std::string& name, Vec3 localCentre, Vec3 size, Transform* parent) {
    GameObject& g = scene().CreateGameObject(name, parent);
    g.transform().SetLocalPosition(localCentre);
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

NavMeshAgent& NavTestScene::Agent(const std::string& name, Vec3 position, Transform* parent) {
    GameObject& g = scene().CreateGameObject(name, parent);
    // A world position even under a parent, unlike the local centre that Box takes.
    g.transform().SetPosition(position);
    return g.AddComponent<NavMeshAgent>();
}

}  // namespace navtest
