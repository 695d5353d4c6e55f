#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A trigger around the cabin: shows the burner hint and the cabin canvas while something is inside.
class TrainCabin : public engine::Component {
    ENGINE_TYPE(TrainCabin)
public:
    engine::Ref<engine::GameObject> burnerInfo;
    engine::Ref<engine::GameObject> cabinCanvas;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
