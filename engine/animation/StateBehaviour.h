#pragma once
#include "engine/animation/StateInfo.h"

namespace engine {

class Animator;

// Code attached to a state of an animator controller, named by its class in the file.
// Each animator makes its own instance for each state that names the class, when the
// animator is created, so an instance may keep links to its animator's object.
//
// The animator calls OnStateEnter in the frame the state is entered, OnStateUpdate in each
// later frame while it stays, and OnStateExit in the frame it is left; `state` describes the
// state the call is about.
class StateBehaviour {
public:
    StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
