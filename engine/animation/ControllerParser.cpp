/*
 * Turns controller JSON into a StateMachine: ReadFile yields the document, and Parse walks it with
 * a Reader that throws at the first problem, giving the JSON pointer of the place. The order of
 * the walk matters. Parameters come first because conditions look them up, then the state names
 * because a transition may point to a later state, then the state bodies, and last the default
 * state and the transitions from any state. Names used by conditions and transitions become
 * indexes on the way.
 */
#include "engine/animation/ControllerParser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/animation/ControllerError.h"
#include "engine/animation/NameSuggestion.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonPointer.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

using json_pointer::Child;
using json_pointer::Quoted;

// The signed, unsigned and floating number types of the JSON library share the default case.
std::string TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a number";
    }
}

// Reads one document; the state names are known before any transition is read.
class Reader {
public:
    // Keeps only a reference to the document, which must outlive the reader. The machine is made
    // here because Fail takes the file name from it, even for the very first check.
    Reader(const Json& document, std::string source, std::string path) : doc_(document) {
        machine_ = std::make_shared<StateMachine>();
        machine_->source = std::move(source);
        machine_->path = std::move(path);
    }

    std::shared_ptr<const StateMachine> Read() {
        if (!doc_.is_object()) Fail("", "a controller file holds an object, found " + TypeName(doc_));
        Keys(doc_, "", {"parameters", "defaultState", "states", "fromAnyState"}, "a controller");
        if (auto it = doc_.find("parameters"); it != doc_.end()) Parameters(*it, "/parameters");
        // Besides creating the entries, this proves that "states" is there and is a list of
        // objects. The lookup on the next line needs that: operator[] on a const document must not
        // be given a missing key.
        StateNames();
        const Json& states = doc_["states"];
        // StateNames made one entry for each list element, so the same index fits both. The states
        // vector no longer grows from here on, which keeps the reference passed to State valid.
        for (size_t i = 0; i < states.size(); ++i) State(states[i], Child("/states", i), machine_->states[i]);
        // When the key is left out, the index stays 0 and the first state of the file is the
        // default.
        if (auto it = doc_.find("defaultState"); it != doc_.end())
            machine_->defaultState = StateIndex(*it, "/defaultState");
        if (auto it = doc_.find("fromAnyState"); it != doc_.end())
            machine_->fromAnyState = Transitions(*it, "/fromAnyState");
        return machine_;
    }

private:
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw ControllerError(machine_->source, pointer, problem);
    }

    // Runs on an object before its values are read, so that a misspelt optional key is an error
    // and not a silently kept default. For example, "lop" in a state fails and suggests "loop".
    void Keys(const Json& j, const std::string& pointer, const std::set<std::string>& allowed, const char* what) const {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!allowed.count(it.key())) {
                std::vector<std::string> names(allowed.begin(), allowed.end());
                Fail(Child(pointer, it.key()), "unknown key " + Quoted(it.key()) + " in " + what + NameSuggestion(it.key(), names));
            }
    }

    // Returns the value it was given, as List does, so that a check can wrap an expression; the
    // reference points into the document and nothing is copied.
    const Json& Object(const Json& j, const std::string& pointer) const {
        if (!j.is_object()) Fail(pointer, "expected an object, found " + TypeName(j));
        return j;
    }
    const Json& List(const Json& j, const std::string& pointer) const {
        if (!j.is_array()) Fail(pointer, "expected a list, found " + TypeName(j));
        return j;
    }
    // A missing value has no place of its own, so the error points at the object that should hold
    // it.
    const Json& Required(const Json& object, const char* key, const std::string& pointer) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(pointer, std::string("missing ") + Quoted(key));
        return *it;
    }
    std::string Name(const Json& j, const std::string& pointer) const {
        if (!j.is_string()) Fail(pointer, "expected a name, found " + TypeName(j));
        std::string s = j.get<std::string>();
        if (s.empty()) Fail(pointer, "a name cannot be empty");
        return s;
    }
    bool Bool(const Json& j, const std::string& pointer) const {
        if (!j.is_boolean()) Fail(pointer, "expected true or false, found " + TypeName(j));
        return j.get<bool>();
    }
    // A finite single-precision number of at least `min` (above it when `above`).
    float Number(const Json& j, const std::string& pointer, double min, bool above, const char* what) const {
        if (!j.is_number()) Fail(pointer, std::string("expected ") + what + ", found " + TypeName(j));
        const double v = j.get<double>();
        // The range is tested while the value is still a double, since converting one beyond the
        // float range is undefined; 1e39 stops here.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
            Fail(pointer, j.dump() + " is not " + what);
        // Checked as stored: 1e-50 is above 0 but becomes 0 in single precision.
        const float f = static_cast<float>(v);
        // With a min of 0, a value of 0 passes for a speed but fails for a length, because only
        // the length asks for above.
        if (f < min || (above && f == min)) Fail(pointer, j.dump() + " is not " + what);
        return f;
    }

    void Parameters(const Json& list, const std::string& pointer) {
        List(list, pointer);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Child(pointer, i);
            const Json& p = Object(list[i], at);
            Keys(p, at, {"name", "type", "default"}, "a parameter");
            ParameterDecl decl;
            decl.name = Name(Required(p, "name", at), Child(at, "name"));
            // Conditions name their parameter, so two of the same name could not be told apart.
            // The new one joins the list only at the end of the loop body and cannot match itself
            // here.
            if (machine_->FindParameter(decl.name) >= 0) Fail(Child(at, "name"), "a second parameter named " + Quoted(decl.name));
            const Json& type = Required(p, "type", at);
            // A value that is not a string compares unequal to both words and ends in the Fail
            // below, which then reports its JSON type.
            if (type == "bool")
                decl.kind = ParameterKind::Bool;
            else if (type == "trigger")
                decl.kind = ParameterKind::Trigger;
            else
                Fail(Child(at, "type"), "a parameter's type is \"bool\" or \"trigger\", not " +
                                            (type.is_string() ? Quoted(type.get<std::string>()) : TypeName(type)));
            if (auto it = p.find("default"); it != p.end()) {
                // Refused even when the value is false, so a file cannot suggest that a trigger
                // has a starting value.
                if (decl.kind == ParameterKind::Trigger) Fail(Child(at, "default"), "a trigger starts unset and takes no default");
                decl.defaultValue = Bool(*it, Child(at, "default"));
            }
            // The position in this list is the index that conditions store, so the file's order
            // must be kept.
            machine_->parameters.push_back(std::move(decl));
        }
    }

    // Creates the states with their names only.
    void StateNames() {
        // Runs after the parameters and before the state bodies. The entries keep their other
        // defaults until State fills them, but their names can already be found, so the first
        // state may lead to the last one.
        auto it = doc_.find("states");
        if (it == doc_.end()) Fail("", "missing \"states\"");
        List(*it, "/states");
        if (it->empty()) Fail("/states", "a controller needs at least one state");
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at = Child("/states", i);
            const Json& s = Object((*it)[i], at);
            std::string name = Name(Required(s, "name", at), Child(at, "name"));
            if (machine_->FindState(name) >= 0) Fail(Child(at, "name"), "a second state named " + Quoted(name));
            machine_->states.emplace_back();
            machine_->states.back().name = std::move(name);
        }
    }

    // Fills the entry that StateNames created. The name was checked there and is not read again;
    // it is still in the allowed keys because the object holds it.
    void State(const Json& s, const std::string& at, StateDecl& state) {
        Keys(s, at, {"name", "length", "speed", "loop", "behaviours", "events", "transitions"}, "a state");
        // Must be read before the events, which are checked against it. Zero is refused because
        // normalized time divides by the length.
        state.length = Number(Required(s, "length", at), Child(at, "length"), 0, true, "a length in seconds above 0");
        // Optional keys that are absent leave the defaults of StateDecl in place: speed 1 and no
        // loop.
        if (auto it = s.find("speed"); it != s.end()) state.speed = Number(*it, Child(at, "speed"), 0, false, "a speed of 0 or more");
        if (auto it = s.find("loop"); it != s.end()) state.loop = Bool(*it, Child(at, "loop"));
        if (auto it = s.find("behaviours"); it != s.end()) {
            const std::string list = Child(at, "behaviours");
            List(*it, list);
            for (size_t i = 0; i < it->size(); ++i) {
                std::string name = Name((*it)[i], Child(list, i));
                // Only the name is stored, yet the class must already be registered, so a misspelt
                // class shows up when the file is loaded and not when an instance is wanted.
                if (!StateBehaviourRegistry::Has(name))
                    Fail(Child(list, i), "unknown state behaviour class " + Quoted(name) +
                                             NameSuggestion(name, StateBehaviourRegistry::Names()));
                state.behaviours.push_back(std::move(name));
            }
        }
        if (auto it = s.find("events"); it != s.end()) Events(*it, Child(at, "events"), state);
        if (auto it = s.find("transitions"); it != s.end()) state.transitions = Transitions(*it, Child(at, "transitions"));
    }

    // Appends to the state and then sorts, so the order in the file need not follow the clip. The
    // state's length must already be set.
    void Events(const Json& list, const std::string& pointer, StateDecl& state) const {
        List(list, pointer);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Child(pointer, i);
            const Json& e = Object(list[i], at);
            Keys(e, at, {"time", "call"}, "an event");
            ClipEvent event;
            event.time = Number(Required(e, "time", at), Child(at, "time"), 0, false, "a clip time in seconds of 0 or more");
            // The end itself is allowed: in a clip of 2 s an event at 2 passes and one at 2.5
            // fails. Both sides are already in single precision, so equal numbers in the file
            // compare equal.
            if (event.time > state.length)
                Fail(Child(at, "time"), "event at " + std::to_string(event.time) + " s is past the clip's end (" +
                                            std::to_string(state.length) + " s)");
            event.operation = Name(Required(e, "call", at), Child(at, "call"));
            state.events.push_back(std::move(event));
        }
        // Fired in time order; events at the same time keep the file's order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }

    // Serves both a state's own list and the one for any state. It resolves names through the
    // machine, so the parameters and state names must be in place. The order of the file is kept
    // because transitions are tried in that order.
    std::vector<Transition> Transitions(const Json& list, const std::string& pointer) const {
        List(list, pointer);
        std::vector<Transition> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Child(pointer, i);
            const Json& t = Object(list[i], at);
            Keys(t, at, {"to", "conditions", "exitTime"}, "a transition");
            Transition tr;
            // Any state of the file will do as the target, including the one that holds the
            // transition.
            tr.to = StateIndex(Required(t, "to", at), Child(at, "to"));
            if (auto it = t.find("conditions"); it != t.end()) tr.conditions = Conditions(*it, Child(at, "conditions"));
            // A flag records that the key was given, since 0 is a valid exit time: "exitTime": 0
            // with no conditions passes the check below, while leaving the key out does not. There
            // is no upper limit, so 2.5 on a looping state means halfway through its third loop.
            if (auto it = t.find("exitTime"); it != t.end()) {
                tr.hasExitTime = true;
                tr.exitTime = Number(*it, Child(at, "exitTime"), 0, false, "a normalized time of 0 or more");
            }
            // It would be taken in every frame.
            if (tr.conditions.empty() && !tr.hasExitTime)
                Fail(at, "a transition needs conditions, an exit time or both");
            out.push_back(std::move(tr));
        }
        return out;
    }

    // An empty list is accepted and gives no conditions, in which case the transition must have an
    // exit time.
    std::vector<Condition> Conditions(const Json& list, const std::string& pointer) const {
        List(list, pointer);
        std::vector<Condition> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Child(pointer, i);
            const Json& c = Object(list[i], at);
            Keys(c, at, {"parameter", "is"}, "a condition");
            Condition cond;
            const std::string name = Name(Required(c, "parameter", at), Child(at, "parameter"));
            // From here on the condition knows its parameter by index only; a negative one is
            // rejected at once, before it is used to index the list below.
            cond.parameter = machine_->FindParameter(name);
            if (cond.parameter < 0)
                Fail(Child(at, "parameter"), "unknown parameter " + Quoted(name) + NameSuggestion(name, ParameterNames()));
            const bool trigger = machine_->parameters[static_cast<size_t>(cond.parameter)].kind == ParameterKind::Trigger;
            auto is = c.find("is");
            if (trigger && is != c.end())
                Fail(Child(at, "is"), "trigger " + Quoted(name) + " holds while it is set and takes no \"is\"");
            if (!trigger && is == c.end()) Fail(at, "bool " + Quoted(name) + " needs \"is\": true or false");
            // The short circuit matters: for a trigger the iterator is at the end and must not be
            // dereferenced. A bool gets here only when "is" was found.
            cond.value = trigger || Bool(*is, Child(at, "is"));
            out.push_back(cond);
        }
        return out;
    }

    // Fail does not return, so callers always get a valid index. The list of names is built only
    // for the error message.
    int StateIndex(const Json& j, const std::string& pointer) const {
        const std::string name = Name(j, pointer);
        const int index = machine_->FindState(name);
        if (index < 0) {
            std::vector<std::string> names;
            for (const StateDecl& s : machine_->states) names.push_back(s.name);
            Fail(pointer, "unknown state " + Quoted(name) + NameSuggestion(name, names));
        }
        return index;
    }

    std::vector<std::string> ParameterNames() const {
        std::vector<std::string> names;
        for (const ParameterDecl& p : machine_->parameters) names.push_back(p.name);
        return names;
    }

    const Json& doc_;
    // Written through this pointer while reading, then returned by Read as a pointer to const.
    std::shared_ptr<StateMachine> machine_;
};

}  // namespace

Json ControllerParser::ReadFile(const std::string& file) {
    // Read without blocking on a pipe or a device, and parsed with the scene files' limits:
    // a key given twice is an error (nlohmann would keep the last), and so is nesting past
    // JsonFile::kMaxDepth, which a recursive walk of the document could not survive.
    const FileText read = ReadFileText(file, kMaxFileBytes);
    if (read.missing()) throw ControllerError(file, "", "no such file");
    if (!read.read()) throw ControllerError(file, "", read.problem);
    try {
        return JsonFile::Parse(read.text, file);
    } catch (const SceneError& e) {
        // Carries the pointer and the problem over separately, so syntax errors read like those of
        // the Reader and callers have one error type to catch.
        throw ControllerError(file, e.pointer(), e.problem());
    }
}

std::shared_ptr<const StateMachine> ControllerParser::Parse(const Json& document, const std::string& source,
                                                            const std::string& path) {
    // The reader is a temporary; the machine outlives it through the shared pointer it returns.
    return Reader(document, source, path).Read();
}

}  // namespace engine
