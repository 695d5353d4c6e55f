/*
 * Blocks the train from a trigger on the track: Awake injects the manager, then each entering
 * collider is logged by object name, and one tagged "Train" makes the manager call SetCantMove.
 */
#include "game/train/TrainStoperTrigger.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(TrainStoperTrigger, engine::Component) {
    t.Inject("trainManager", &TrainStoperTrigger::trainManager, Quillet::Rule::Any());
}

void TrainStoperTrigger::Awake() { Quillet::Injector::Inject(*this); }

void TrainStoperTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info(other.gameObject().name());
    if (other.gameObject().CompareTag("Train")) trainManager->SetCantMove();
}
