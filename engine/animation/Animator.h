#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ControllerLibrary.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateInfo.h"
#include "engine/core/Component.h"

namespace engine {

// Plays an animator controller (docs/animator-format.md) on its object: the parameters,
// the current state and its clip time, the transitions, the clip events and the state
// behaviours. There is no pose: the animator drives timings and calls.
//
// It advances once per frame in the animation step, after the tweens, on game time: a frame
// without game time (time scale 0) leaves it exactly as it was. A disabled animator, or one
// on an inactive object, stands still and keeps its state and parameters.
//
// One advance: the first advance only enters the default state. Later ones move the clip
// time on by the frame's time × `speed` × the state's speed and fire the events crossed; then
// the first transition that holds is taken (from any state first, then the state's own; at
// most one a frame): the old state's behaviours get their exit, the triggers of its
// conditions are used up, the new state starts at time 0 and its behaviours get their enter.
// Without a transition, the state's behaviours get their per-frame call.
//
// The per-frame path allocates nothing.
class Animator : public Component {
    ENGINE_TYPE(Animator)
public:
    Animator();
    ~Animator() override;

    // Parameters by name. A name the controller lacks, or of the other kind, is warned
    // about once per animator and ignored (reads give false).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;  // set and not yet used up by a transition
    bool HasParameter(std::string_view name) const;

    // The current state; before the first advance, the default state at time 0. Empty
    // (index -1) without a controller.
    StateInfo GetCurrentStateInfo() const;
    bool IsInState(std::string_view name) const;

    // Multiplies every state's speed; 0 holds the clips (transitions and behaviours go on).
    float speed() const { return speed_; }
    void SetSpeed(float speed);  // throws std::invalid_argument unless finite and 0 or more

    const Controller& controller() const { return controller_; }
    // Starts the controller afresh: parameters at their defaults, the default state to be
    // entered on the next advance. The state left gets its behaviours' exit. Refused (logged)
    // from inside a state behaviour or an event, whose code would go with the old controller.
    void SetController(Controller controller);

    // Moves the animator on by `dt` seconds of game time (see above). The animation system
    // calls it; tests may too.
    void Advance(float dt);

protected:
    void Prepare() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckFields() const;
    void Build();
    int Parameter(std::string_view name, ParameterKind kind) const;
    void Warn(std::string_view name, const char* problem) const;
    StateInfo Info(int state) const;
    bool Holds(const Transition& t, const StateInfo& now) const;
    const Transition* Pick(const StateInfo& now) const;
    void Take(const Transition& t);
    void Enter(int state);
    bool FireEvents(const StateDecl& state, double from, double to);
    bool Fire(const StateDecl& state, const ClipEvent& event);
    enum class Call { Enter, Update, Exit };
    bool CallBehaviours(int state, Call call);
    bool Running() const { return !IsDestroyed() && isActiveAndEnabled(); }

    Controller controller_;
    float speed_ = 1;

    // Play state, sized when the controller is set.
    std::vector<unsigned char> values_;  // one per parameter
    int state_ = -1;                     // -1: the default state is still to be entered
    double time_ = 0;                    // clip seconds played since the state was entered
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    std::vector<size_t> behaviourStart_;  // per state, into behaviours_; one more at the end
    mutable std::set<std::string, std::less<>> warned_;  // names already warned about
    bool registered_ = false;
    bool expected_ = false;  // counted by the animation system, which keeps room for it
    int calling_ = 0;  // behaviour and event calls under way
};

}  // namespace engine
