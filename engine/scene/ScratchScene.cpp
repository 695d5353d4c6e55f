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
    const std::vector<Transform*> roots = scene_->roots();
    for (Transform* root : roots) scene_->DestroyImmediate(&root->gameObject());
    batch_.reset();
    scene_.reset();
    engine_.reset();
}

}  // namespace engine
