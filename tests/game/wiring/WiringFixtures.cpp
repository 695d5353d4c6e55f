/*
 * Registers the fixture classes with the engine's type system and gives, field by field, the rule
 * by which the injector looks for each link. A type registered with another fixture class as its
 * base builds on that base's links: PlayerUnit adds two to the three of Unit, and Grunt adds none.
 * Burner also has code here, because it asks for its own links while it is being created.
 */
#include "tests/game/wiring/WiringFixtures.h"

#include "game/wiring/Injection.h"

namespace wiringtest {

ENGINE_DEFINE_TYPE(HudManager, engine::Component) {}
ENGINE_DEFINE_TYPE(GameManager, engine::Component) {}
ENGINE_DEFINE_TYPE(TrainManager, engine::Component) {}
ENGINE_DEFINE_TYPE(FastTrainManager, TrainManager) {}
ENGINE_DEFINE_TYPE(Animator, engine::Component) {}
ENGINE_DEFINE_TYPE(CapsuleCollider, engine::Component) {}
ENGINE_DEFINE_TYPE(UnitSoundController, engine::Component) {}

ENGINE_DEFINE_TYPE(Unit, engine::Component) {
    t.Inject("animator", &Unit::animator, Quillet::Rule::Self());
    t.Inject("unitCollider", &Unit::unitCollider, Quillet::Rule::Self());
    t.Inject("unitSoundController", &Unit::unitSoundController, Quillet::Rule::Self());
}

ENGINE_DEFINE_TYPE(PlayerUnit, Unit) {
    t.Inject("hudManager", &PlayerUnit::hudManager, Quillet::Rule::Any());
    t.Inject("gameManager", &PlayerUnit::gameManager, Quillet::Rule::Any());
}

ENGINE_DEFINE_TYPE(Grunt, Unit) {}

ENGINE_DEFINE_TYPE(TrainStarter, engine::Component) {
    t.Inject("trainManager", &TrainStarter::trainManager, Quillet::Rule::Any());
}

ENGINE_DEFINE_TYPE(PlayerController, engine::Component) {
    t.Inject("playerBody", &PlayerController::playerBody, Quillet::Rule::Parent(1));
}

ENGINE_DEFINE_TYPE(Squad, engine::Component) {
    t.Inject("members", &Squad::members, Quillet::Rule::Child(0));
    t.Inject("trainManagers", &Squad::trainManagers, Quillet::Rule::Any());
}

ENGINE_DEFINE_TYPE(Crate, engine::Component) {}

ENGINE_DEFINE_TYPE(Burner, engine::Component) {
    t.Inject("trainManager", &Burner::trainManager, Quillet::Rule::Any());
}

// The flag must be read before Inject runs, since afterwards a filled trainManager no longer tells
// whether the link was there earlier or came from this call. creationFinished is set last, so it
// stays false if Inject throws.
void Burner::Awake() {
    linkedBeforeOwnInjection = trainManager != nullptr;
    Quillet::Injector::Inject(*this);
    creationFinished = true;
}

ENGINE_DEFINE_ROOT_TYPE(ScoreBoard, "ScoreBoard") {
    t.Inject("hudManager", &ScoreBoard::hudManager, Quillet::Rule::Any());
    t.Inject("animator", &ScoreBoard::animator, Quillet::Rule::Type<Unit>());
}

}  // namespace wiringtest
