#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// A marker that goes, with its off-screen icon, once the player has come close to it.
class HideIfPlayerIsClose : public engine::Component {
    ENGINE_TYPE(HideIfPlayerIsClose)
public:
    float hideDistance = 3;  // (unit: m)

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> player;  // may be set in the scene; else the object tagged "Player"
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
