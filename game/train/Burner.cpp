/*
 * Turns an interactable object that enters the trigger into fuel. The tutorial is told at once,
 * while the fuel's arrival and the object's destruction both wait for kBurnDelay.
 */
#include "game/train/Burner.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/common/SetupManager.h"
#include "game/interaction/InteractableObject.h"
#include "game/train/TrainManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(Burner, engine::Component) {
    t.Inject("trainManager", &Burner::trainManager, Quillet::Rule::Any());
    t.Inject("tutorialManager", &Burner::tutorialManager, Quillet::Rule::Any());
}

void Burner::Awake() { Quillet::Injector::Inject(*this); }

void Burner::OnTriggerEnter(engine::Collider& other) {
    // The collider's own object only, not its parents.
    auto* burnt = other.gameObject().GetComponent<InteractableObject>();
    if (!burnt) return;
    // Read now and captured by value together with the train reference: the delayed call then
    // needs nothing from the burnt object, which is destroyed after the same delay.
    const float fuel = burnt->fuelValue;
    engine::Ref<TrainManager> train = trainManager;
    Utility::Invoke(*this, [train, fuel] { train->AddFuel(fuel); }, kBurnDelay);
    tutorialManager->HandleBurnTask(*burnt);
    scene().Destroy(&burnt->gameObject(), kBurnDelay);
}
