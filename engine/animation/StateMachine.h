#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The parsed contents of one animator controller file (docs/animator-format.md): the
// parameters, the states with their clips, events and behaviours, and the transitions.
// Read once and shared by every animator that uses the file; never changed after loading.
// States, parameters and transitions refer to each other by index.

enum class ParameterKind { Bool, Trigger };

struct ParameterDecl {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    bool defaultValue = false;  // bools only; a trigger starts unset
};

// Holds when the parameter has `value`; for a trigger, when it is set (value is true).
struct Condition {
    int parameter = -1;
    bool value = true;
};

struct Transition {
    int to = -1;  // state index
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 0;  // normalized time of the state from which the transition may be taken
};

// A call of an operation by name on the components of the animator's object.
struct ClipEvent {
    float time = 0;  // seconds into the clip, 0 to the clip's length
    std::string operation;
};

struct StateDecl {
    std::string name;
    float length = 1;  // seconds of the clip at speed 1; above 0
    float speed = 1;   // 0 or more
    bool loop = false;
    std::vector<ClipEvent> events;        // in time order
    std::vector<std::string> behaviours;  // class names, in call order
    std::vector<Transition> transitions;  // tried in order
};

struct StateMachine {
    std::string path;    // the controller's path, "Unit"
    std::string source;  // the file it was read from, for messages
    std::vector<ParameterDecl> parameters;
    std::vector<StateDecl> states;  // at least one
    std::vector<Transition> fromAnyState;  // tried before the current state's own
    int defaultState = 0;

    // Index of the parameter or state of that name; -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
};

}  // namespace engine
