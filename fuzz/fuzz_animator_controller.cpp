// Animator controller files: read from the controllers folder as the game reads them, then
// played on an animator for a few frames, every parameter set in turn. The state behaviour
// "Meddler" and the events "Poke", "Pause" and "Remove" act on the animator from inside its
// own calls, as game code does. A file that cannot be used must end in a ControllerError.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ControllerError.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"

namespace {

// What an animator reports must describe a state of its controller.
void CheckInfo(const engine::Animator& animator) {
    const engine::StateInfo info = animator.GetCurrentStateInfo();
    const auto& states = animator.controller()->states;
    fuzz::Require(info.index >= 0 && static_cast<std::size_t>(info.index) < states.size(), "the current state is a state");
    fuzz::Require(info.name == states[static_cast<std::size_t>(info.index)].name, "the state's name is its own");
    fuzz::Require(std::isfinite(info.normalizedTime) && info.normalizedTime >= 0, "normalized time is a number of 0 or more");
}

// Flips every parameter, tries to swap the controller (refused during the animator's own
// calls) and reads the state back.
class Meddler : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& a, const engine::StateInfo&) override { Meddle(a); }
    void OnStateUpdate(engine::Animator& a, const engine::StateInfo&) override { Meddle(a); }
    void OnStateExit(engine::Animator& a, const engine::StateInfo&) override { Meddle(a); }

private:
    static void Meddle(engine::Animator& a) {
        const engine::Controller kept = a.controller();
        for (const engine::ParameterDecl& p : kept->parameters) {
            if (p.kind == engine::ParameterKind::Bool)
                a.SetBool(p.name, !a.GetBool(p.name));
            else if (a.GetTrigger(p.name))
                a.ResetTrigger(p.name);
            else
                a.SetTrigger(p.name);
        }
        a.SetController(nullptr);
        fuzz::Require(a.controller() == kept, "the controller stays during the animator's own calls");
        CheckInfo(a);
    }
};

// Receives clip events.
class EventTarget : public engine::Component {
    ENGINE_TYPE(EventTarget)
public:
private:
    void Poke() {}
    void Pause() {
        if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetEnabled(false);
    }
    void Remove() { scene().Destroy(&gameObject()); }
};

}  // namespace

ENGINE_DEFINE_TYPE(EventTarget, engine::Component) {
    t.Operation("Poke", &EventTarget::Poke);
    t.Operation("Pause", &EventTarget::Pause);
    t.Operation("Remove", &EventTarget::Remove);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    engine::StateBehaviourRegistry::Register<Meddler>("Meddler");
    fuzz::Write("animators/Case.json", data, size);
    engine::ControllerLibrary::SetRoot((fuzz::Folder() / "animators").string());
    engine::Controller controller;
    try {
        controller = engine::ControllerLibrary::Load("Case");
    } catch (const engine::ControllerError&) {
        return 0;
    }
    fuzz::Require(controller != nullptr, "a controller that loads is there");
    fuzz::Require(!controller->states.empty(), "a controller that loads has a state");
    fuzz::Require(engine::ControllerLibrary::Load("Case") == controller, "a controller is read once");

    engine::Engine game;
    fuzz::StartGame(game);
    engine::GameObject& object = game.scene().CreateGameObject("Animated");
    object.AddComponent<EventTarget>();
    const engine::Ref<engine::Animator> animator(&object.AddComponent<engine::Animator>());
    animator->SetController(controller);
    for (int frame = 0; frame < 8 && animator; ++frame) {
        CheckInfo(*animator);
        for (const engine::ParameterDecl& p : controller->parameters) {
            if (p.kind == engine::ParameterKind::Bool)
                animator->SetBool(p.name, frame % 2 == 0);
            else
                animator->SetTrigger(p.name);
        }
        animator->SetEnabled(true);
        game.Step();
        if (animator && frame % 3 == 2) animator->Advance(0.7f);  // a long frame: several loops of a short clip
    }
    if (animator) {
        CheckInfo(*animator);
        animator->SetController(nullptr);  // outside its calls the controller goes, its exits called
        fuzz::Require(animator->GetCurrentStateInfo().index == -1, "without a controller there is no state");
    }
    return 0;
}
