#pragma once
// A small scene for navigation tests: an engine stepping fixed frames, chunks of ground
// that carry a NavMeshSurface (as a generated location does), boxes and agents.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"

namespace navtest {

using namespace engine;

class NavTestScene {
public:
    NavTestScene();

    Scene& scene() { return engine.scene(); }
    NavMeshWorld& nav() { return engine.Service<NavMeshWorld>(); }
    void Steps(int n) { engine.RunFrames(n); }
    // Frames until the agent has arrived (no more than `seconds`); whether it did.
    bool WalkUntilArrived(NavMeshAgent& agent, float seconds = 30);
    // Frames until the agent, on its way somewhere, stands still.
    bool WalkUntilStill(NavMeshAgent& agent, float seconds = 30);

    // A root with a NavMeshSurface and a ground box whose top is at the root's height,
    // `size` wide (x) and long (z), centred on the root.
    GameObject& Chunk(const std::string& name, Vec3 position, Vec2 size = {20, 100});
    // A static box under `parent` (or a root), given by its centre and size.
    BoxCollider& Box(const std::string& name, Vec3 localCentre, Vec3 size, Transform* parent = nullptr);
    NavMeshAgent& Agent(const std::string& name, Vec3 position, Transform* parent = nullptr);

    Engine engine;
};

}  // namespace navtest
