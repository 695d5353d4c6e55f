#include "game/train/TrainCabin.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"

ENGINE_DEFINE_TYPE(TrainCabin, engine::Component) {
    t.Field("burnerInfo", &TrainCabin::burnerInfo);
    t.Field("cabinCanvas", &TrainCabin::cabinCanvas);
}

// No filter and no count: the first collider to leave hides both.
void TrainCabin::OnTriggerEnter(engine::Collider&) {
    if (burnerInfo) burnerInfo->SetActive(true);
    if (cabinCanvas) cabinCanvas->SetActive(true);
}

void TrainCabin::OnTriggerExit(engine::Collider&) {
    if (burnerInfo) burnerInfo->SetActive(false);
    if (cabinCanvas) cabinCanvas->SetActive(false);
}
