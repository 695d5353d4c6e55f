#include "engine/scene/ScratchScene.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ScratchScene::ScratchScene()
    : engine_(Engine::HasCurrent() ? nullptr : std::make_unique<Engine>()),
      scene_(std::make_unique<Scene>(Engine::Current(), "")),
      batch_(std::make_unique<Scene::ActivationBatch>(*scene_)) {}

ScratchScene::~ScratchScene() {
    // Last made first: the scene finds a root that goes from the end of its list.
    const std::vector<Transform*> roots = scene_->roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) scene_->DestroyImmediate(&(*it)->gameObject());
    batch_.reset();
    scene_.reset();
    engine_.reset();
}

}  // namespace engine
