#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene that never runs: a plan is built into it to find every problem, and it is dropped
// before any of its components gets a call.
class ScratchScene {
public:
    ScratchScene();
    ~ScratchScene();
    ScratchScene(const ScratchScene&) = delete;
    ScratchScene& operator=(const ScratchScene&) = delete;
    Scene& scene() { return *scene_; }

private:
    std::unique_ptr<Engine> engine_;  // only when no engine runs (a template read outside a game)
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene::ActivationBatch> batch_;
};

}  // namespace engine
