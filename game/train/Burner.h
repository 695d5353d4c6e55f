#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TrainManager;
class TutorialManager;

// The firebox: any interactable object that falls in burns, and its fuel reaches the
// train half a second later.
class Burner : public engine::Component {
    ENGINE_TYPE(Burner)
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    static constexpr float kBurnDelay = 0.5f;

    engine::Ref<TrainManager> trainManager;
    engine::Ref<TutorialManager> tutorialManager;
};
