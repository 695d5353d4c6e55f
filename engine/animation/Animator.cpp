/*
 * Runs a controller's state machine, one step per Advance. Build makes the parameter values and
 * behaviour objects; Advance then moves the clip time, fires events, and has Pick choose a
 * transition that Take and Enter carry out. Events and behaviours run outside code that may
 * disable or destroy the animator, so bool results travel back up to stop the step. While such a
 * call runs, calling_ is above zero and SetController refuses to replace the behaviours. Prepare,
 * Awake and OnDestroy keep the AnimatorSystem informed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/ClipTimeline.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Counts the animator's own calls under way.
struct CallDepth {
    // Tied to scope, so the count also drops when the call throws. A counter rather than a flag,
    // because calls can nest.
    explicit CallDepth(int& depth) : depth_(depth) { ++depth_; }
    ~CallDepth() { --depth_; }
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;
    int& depth_;
};
}  // namespace

ENGINE_DEFINE_TYPE(Animator, Component) {
    t.Field("controller", &Animator::controller_);
    t.Field("speed", &Animator::speed_);
    t.Validate(&Animator::CheckFields);
}

Animator::Animator() = default;

Animator::~Animator() {
    // Set only once Prepare has called Expect, so each Unexpect has its match.
    if (!expected_) return;
    if (auto* system = scene().engine().FindService<AnimatorSystem>()) system->Unexpect();
}

void Animator::CheckFields() const {
    // The same rule as in SetSpeed, for the declared field. NaN needs the isfinite test, as NaN <
    // 0 is false.
    if (!std::isfinite(speed_) || speed_ < 0) throw FieldError("speed must be a finite number of 0 or more", "/speed");
}

// The play state and the behaviours are made with the animator, so that switching its object
// on for the first time makes nothing.
void Animator::Prepare() {
    // Comes first because it throws on an unregistered behaviour class; the system then never
    // counts this animator.
    Build();
    scene().engine().Service<AnimatorSystem>().Expect();
    expected_ = true;
}

void Animator::Awake() {
    scene().engine().Service<AnimatorSystem>().Add(*this);
    registered_ = true;
}

void Animator::OnDestroy() {
    // An animator that never woke was not added, so there is nothing to remove.
    if (!registered_) return;
    if (auto* system = scene().engine().FindService<AnimatorSystem>()) system->Remove(*this);
    registered_ = false;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0)
        throw std::invalid_argument(Describe() + ": speed must be a finite number of 0 or more, not " + std::to_string(speed));
    speed_ = speed;
}

void Animator::SetController(Controller controller) {
    // The behaviours being called would go with the old controller.
    if (calling_ > 0) {
        Log::Error(Describe() + ": the controller cannot change during the animator's own calls");
        return;
    }
    // Must run before the controller is replaced, since state_ indexes the old one's states. With
    // no state entered yet there is nothing to exit.
    if (state_ >= 0) CallBehaviours(state_, Call::Exit);
    controller_ = std::move(controller);
    Build();
}

// Fresh play state for the controller: defaults, no state entered, its own behaviours.
void Animator::Build() {
    values_.clear();
    behaviours_.clear();
    behaviourStart_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    for (const ParameterDecl& p : controller_->parameters) values_.push_back(p.defaultValue ? 1 : 0);
    for (const StateDecl& s : controller_->states) {
        // Start offsets into the flat list: states with 2, 0 and 1 behaviours give 0, 2, 2, 3, and
        // state i owns the range from entry i up to entry i + 1. The final entry closes the last
        // state's range.
        behaviourStart_.push_back(behaviours_.size());
        for (const std::string& name : s.behaviours) {
            std::unique_ptr<StateBehaviour> b = StateBehaviourRegistry::Create(name);
            if (!b) throw std::runtime_error(controller_->source + ": state behaviour class \"" + name + "\" is not registered");
            behaviours_.push_back(std::move(b));
        }
    }
    behaviourStart_.push_back(behaviours_.size());
}

// ---- parameters ----------------------------------------------------------------

void Animator::Warn(std::string_view name, const char* problem) const {
    // Name and problem together form the key, so one name can be warned about once for each kind
    // of problem.
    std::string key(name);
    key += problem;
    if (!warned_.insert(key).second) return;
    Log::Warning(Describe() + ": " + problem + " \"" + std::string(name) + "\"" +
                 (controller_ ? " in " + controller_->source : std::string(" (no controller)")));
}

int Animator::Parameter(std::string_view name, ParameterKind kind) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Warn(name, "no parameter");
        return -1;
    }
    if (controller_->parameters[static_cast<size_t>(index)].kind != kind) {
        Warn(name, kind == ParameterKind::Bool ? "not a bool parameter" : "not a trigger parameter");
        return -1;
    }
    // Also valid for values_, which Build fills in the order of the controller's parameters.
    return index;
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterKind::Bool); i >= 0) values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterKind::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}

bool Animator::GetTrigger(std::string_view name) const {
    const int i = Parameter(name, ParameterKind::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// ---- state -------------------------------------------------------------------

StateInfo Animator::Info(int state) const {
    // Needs a controller and a valid index. normalizedTime counts clip lengths and does not wrap:
    // 3 seconds into a 2 second clip gives 1.5. For a state other than the current one it is 0.
    const StateDecl& s = controller_->states[static_cast<size_t>(state)];
    StateInfo info;
    info.name = s.name;
    info.index = state;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // A clip of a few nanoseconds counts loops past what a float holds.
    const double normalized = state == state_ ? time_ / s.length : 0.0;
    info.normalizedTime = static_cast<float>(std::min(normalized, static_cast<double>(std::numeric_limits<float>::max())));
    return info;
}

StateInfo Animator::GetCurrentStateInfo() const {
    if (!controller_) return {};
    return Info(state_ >= 0 ? state_ : controller_->defaultState);
}

bool Animator::IsInState(std::string_view name) const { return controller_ && GetCurrentStateInfo().name == name; }

// ---- advancing ---------------------------------------------------------------

void Animator::Advance(float dt) {
    // Written as a negation so that NaN is turned away too.
    if (!controller_ || !(dt > 0)) return;
    if (state_ < 0) {
        // The time of this frame is not played; the clip starts moving on the next advance.
        Enter(controller_->defaultState);
        return;
    }
    const StateDecl& s = controller_->states[static_cast<size_t>(state_)];
    const double from = time_;
    // With dt 0.02, animator speed 2 and state speed 0.5 the clip moves by 0.02 seconds.
    time_ += static_cast<double>(dt) * speed_ * s.speed;
    // Events come before the transition, so those crossed in this frame still fire when the state
    // is left in the same frame.
    if (!FireEvents(s, from, time_)) return;
    if (const Transition* t = Pick(Info(state_))) {
        Take(*t);
        return;
    }
    CallBehaviours(state_, Call::Update);
}

bool Animator::Holds(const Transition& t, const StateInfo& now) const {
    // Exit time is in clip lengths: 0.75 on a 2 second clip is reached at 1.5 seconds. As the time
    // does not wrap, it stays reached in later loops.
    if (t.hasExitTime && now.normalizedTime < t.exitTime) return false;
    // All conditions must match. A transition with none holds as soon as its exit time, if it has
    // one, is reached.
    for (const Condition& c : t.conditions)
        if ((values_[static_cast<size_t>(c.parameter)] != 0) != c.value) return false;
    return true;
}

const Transition* Animator::Pick(const StateInfo& now) const {
    // Skipping the current state keeps a condition that stays true from restarting it on every
    // frame. A state's own transitions may lead back to itself.
    for (const Transition& t : controller_->fromAnyState)
        if (t.to != state_ && Holds(t, now)) return &t;
    for (const Transition& t : controller_->states[static_cast<size_t>(state_)].transitions)
        if (Holds(t, now)) return &t;
    return nullptr;
}

void Animator::Take(const Transition& t) {
    // Triggers are cleared before the exit calls, so one set again in OnStateExit survives for the
    // new state. Bool parameters keep their values.
    for (const Condition& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].kind == ParameterKind::Trigger)
            values_[static_cast<size_t>(c.parameter)] = 0;
    // A destroyed animator enters no further state.
    if (!CallBehaviours(state_, Call::Exit)) return;
    Enter(t.to);
}

void Animator::Enter(int state) {
    // State and time are set before the call, so a behaviour that asks the animator already sees
    // the new state at time 0.
    state_ = state;
    time_ = 0;
    CallBehaviours(state, Call::Enter);
}

bool Animator::FireEvents(const StateDecl& state, double from, double to) {
    // Fire reports only destruction; Running also ends the step when an operation has disabled the
    // animator or its object.
    return ForEachCrossedEvent(state, from, to, [&](const ClipEvent& e) { return Fire(state, e) && Running(); });
}

// Calls the event's operation on every enabled component of the object that declares it.
bool Animator::Fire(const StateDecl& state, const ClipEvent& event) {
    bool received = false;
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        const OperationDecl* op = c.GetType().FindOperation(event.operation);
        if (!op) continue;
        // Set before the call, so a receiver that throws still counts as one.
        received = true;
        const CallDepth depth(calling_);
        // An exception is logged and goes no further, so the remaining components still get the
        // event.
        try {
            op->call(c);
        } catch (const std::exception& e) {
            Log::Error(c.Describe() + ": exception in event \"" + event.operation + "\" of state \"" + state.name +
                       "\": " + e.what());
        } catch (...) {
            Log::Error(c.Describe() + ": exception in event \"" + event.operation + "\" of state \"" + state.name + "\"");
        }
        if (IsDestroyed()) return false;
    }
    if (!received) Warn(event.operation, "no enabled component takes the event");
    return true;
}

// False when a call left the animator unable to go on in this frame.
bool Animator::CallBehaviours(int state, Call call) {
    // Indexed by the value of Call, so the order must match that enum.
    static const char* const kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    const StateDecl& decl = controller_->states[static_cast<size_t>(state)];
    for (size_t i = behaviourStart_[static_cast<size_t>(state)]; i < behaviourStart_[static_cast<size_t>(state) + 1]; ++i) {
        StateBehaviour& b = *behaviours_[i];
        // During an exit, state_ is still the state being left, so the info carries the time it
        // has played.
        const StateInfo info = Info(state);
        const CallDepth depth(calling_);
        try {
            switch (call) {
                case Call::Enter: b.OnStateEnter(*this, info); break;
                case Call::Update: b.OnStateUpdate(*this, info); break;
                case Call::Exit: b.OnStateExit(*this, info); break;
            }
        } catch (const std::exception& e) {
            // Behaviours were created in declaration order, so the offset finds the class name:
            // with a start of 2, i = 3 is the state's second behaviour.
            Log::Error(Describe() + ": exception in " + decl.behaviours[i - behaviourStart_[static_cast<size_t>(state)]] +
                       "." + kNames[static_cast<int>(call)] + " of state \"" + decl.name + "\": " + e.what());
        } catch (...) {
            Log::Error(Describe() + ": exception in " + decl.behaviours[i - behaviourStart_[static_cast<size_t>(state)]] +
                       "." + kNames[static_cast<int>(call)] + " of state \"" + decl.name + "\"");
        }
        // Disabling does not stop the loop: the state's other behaviours still get their call, and
        // Take still enters the next state after an exit.
        if (IsDestroyed()) return false;
    }
    return true;
}

}  // namespace engine
