#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

class HudManager;
class GameManager;
class SoundManager;

// The finish line in the end location: the player crossing it wins the run.
class FinishTrigger : public engine::Component {
    ENGINE_TYPE(FinishTrigger)
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    engine::Ref<HudManager> hudManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<SoundManager> soundManager;
};
