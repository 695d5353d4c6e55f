#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

class TrainManager;

// A trigger on the track before an obstacle: the train that reaches it is blocked.
class TrainStoperTrigger : public engine::Component {
    ENGINE_TYPE(TrainStoperTrigger)
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    engine::Ref<TrainManager> trainManager;
};
