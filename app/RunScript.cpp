/*
 * Plays timed steps into a running scene. Read turns a file into Step values, checking each one
 * and sorting them by time; SetSteps stores them, and OnInput performs those that have fallen due.
 * Key names, component types, operations and field values are checked on reading, but objects are
 * looked up only when their step is played, since they depend on the scene at that moment. A step
 * whose object, component or button is not found then is logged and skipped.
 */
#include "app/RunScript.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"

using namespace engine;

namespace {

// None stands for an unknown name. Reader refuses a step on that answer, so a script that was read
// holds only names this function knows.
KeyCode KeyByName(const std::string& name) {
    static const std::array<std::pair<const char*, KeyCode>, 13> named{{
        {"Space", KeyCode::Space}, {"Return", KeyCode::Return}, {"Escape", KeyCode::Escape}, {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace}, {"LeftShift", KeyCode::LeftShift}, {"LeftControl", KeyCode::LeftControl},
        {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow}, {"Mouse0", KeyCode::Mouse0}, {"Mouse1", KeyCode::Mouse1},
    }};
    // Only capitals match, so "w" is unknown. The sum relies on the letters following each other
    // in KeyCode: "C" is A + 2. The digits below work alike, "7" being Alpha0 + 7.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    for (const auto& [n, k] : named)
        if (name == n) return k;
    return KeyCode::None;
}

// Script values are plain: a link or a template cannot be named from a script.
class PlainValues final : public LoadContext {
public:
    // Throwing makes the load of a field that asks for a link fail, and the caller reports it at
    // the step's value.
    GameObject* ResolveObject(const Json&) override { throw FieldError("a script cannot set links"); }
    Component* ResolveComponent(const Json&, const TypeInfo&) override { throw FieldError("a script cannot set links"); }
    Template ResolveTemplate(const Json&) override { throw FieldError("a script cannot set templates"); }
};
class PlainStore final : public StoreContext {
public:
    // A link is written as null instead of throwing, as PlainValues does, so that storing a field
    // is not stopped by it.
    Json RefOf(const GameObject*) override { return nullptr; }
    Json RefOf(const Component*) override { return nullptr; }
};

// A scene that never runs, where a set's value is tried on a fresh component of its class
// (as the scene loader rehearses a file): no call reaches the component.
class Rehearsal {
public:
    // Members are initialised in the order of their declaration, which matters here: the scene
    // asks for Engine::Current(), so an engine has to exist by then. One is created only if none
    // is current, and is then owned by this object. The batch is open before the object is created
    // and stays so until after its destruction.
    Rehearsal()
        : engine_(Engine::HasCurrent() ? nullptr : std::make_unique<Engine>()),
          scene_(std::make_unique<Scene>(Engine::Current(), "")),
          batch_(std::make_unique<Scene::ActivationBatch>(*scene_)),
          object_(&scene_->CreateGameObject("script")) {}
    ~Rehearsal() {
        // The object goes first, while its scene and the batch are still there; then the batch,
        // which was made on the scene, then the scene, and the engine last.
        scene_->DestroyImmediate(object_);
        batch_.reset();
        scene_.reset();
        engine_.reset();
    }
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    // Throws FieldError when the field would not take the value.
    void Try(const TypeInfo& type, const FieldDecl& field, const Json& value) {
        if (!type.create) throw FieldError("class " + type.name + " cannot be created, so its fields cannot be set");
        PlainValues plain;
        // Only the field's own load runs here. The class's Validate is left to RunScript::Set,
        // where it sees the live component with its other fields.
        field.load(object_->AddComponent(type), value, plain);
    }

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene::ActivationBatch> batch_;
    GameObject* object_;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    // Each name adds at least its two quotes, so out is empty only before the first one and no
    // separator leads the list.
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + Quoted(n);
    return out;
}

// Reads one file's steps, each checked with its place.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    std::vector<RunScript::Step> Read(const Json& doc) {
        if (!doc.is_object()) Fail("", "a script is an object with a \"steps\" list, found " + JsonTypeName(doc));
        Keys(doc, "", {"steps"}, "a script");
        if (!doc.contains("steps") || !doc["steps"].is_array())
            Fail("/steps", "a script is an object with a \"steps\" list");
        std::vector<RunScript::Step> steps;
        // The pointer keeps the step's index in the file, as in "/steps/0", so messages still lead
        // to the right place after the sort has moved the step.
        for (size_t i = 0; i < doc["steps"].size(); ++i) steps.push_back(Step(doc["steps"][i], "/steps/" + std::to_string(i)));
        // OnInput needs ascending times. The sort is stable, so steps with the same time are
        // played in the order of the file.
        std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        return steps;
    }

private:
    // Never returns, which lets the code after each check rely on what was checked.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw SceneError(file_, where, problem);
    }

    // Refuses keys outside the list but does not ask for those in it; whoever needs a key checks
    // that it is there.
    void Keys(const Json& j, const std::string& where, const std::vector<std::string>& allowed, const std::string& what) const {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                Fail(where + "/" + it.key(), "unknown key " + Quoted(it.key()) + " in " + what + " (expected: " + Join(allowed) + ")");
    }

    std::string Text(const Json& j, const char* key, const std::string& where) const {
        // The test comes before the access because operator[] on a const Json must not be given a
        // key that is missing.
        if (!j.contains(key)) Fail(where + "/" + key, "expected a string");
        if (!j[key].is_string()) Fail(where + "/" + key, "expected a string, found " + JsonTypeName(j[key]));
        return j[key].get<std::string>();
    }

    // A number that fits, checked before it is narrowed.
    double Number(const Json& j, const char* key, const std::string& where, double min, double max, const char* what) const {
        const std::string place = where + "/" + key;
        if (!j.contains(key) || !j[key].is_number()) Fail(place, std::string("expected ") + what);
        const double value = j[key].get<double>();
        if (!(value >= min && value <= max)) Fail(place, std::string("expected ") + what + ", not " + j[key].dump());
        return value;
    }

    RunScript::Step Step(const Json& s, const std::string& where) const {
        if (!s.is_object()) Fail(where, "a step is an object, found " + JsonTypeName(s));
        static const std::vector<std::string> kinds{"call", "set", "key", "axis", "click"};
        std::vector<std::string> named;
        for (const std::string& kind : kinds)
            if (s.contains(kind)) named.push_back(kind);
        if (named.empty()) Fail(where, "a step has one of " + Join(kinds));
        // The names follow the order of kinds, not of the file: a step with "click" and "call" is
        // reported at its "click", whichever was written first.
        if (named.size() > 1) Fail(where + "/" + named[1], "a step has one kind, not both " + Join(named));

        RunScript::Step step;
        step.kind = named[0];
        step.source = file_;
        step.pointer = where;
        // Read ahead of the kinds, so each step has a time, whatever its kind.
        step.at = static_cast<float>(Number(s, "at", where, 0, RunScript::kMaxAt, "a time in seconds from 0 to 1000000"));
        if (step.kind == "call") {
            Keys(s, where, {"at", "call"}, "a call step");
            const std::string place = where + "/call";
            // Target also fills in step.object and step.component, so it has to run before the
            // messages below use the component's name.
            const TypeInfo& type = Target(s["call"], step, place, {"object", "component", "operation"});
            step.operation = Text(s["call"], "operation", place);
            if (!type.FindOperation(step.operation))
                Fail(place + "/operation", step.component + " has no operation " + Quoted(step.operation));
        } else if (step.kind == "set") {
            Keys(s, where, {"at", "set"}, "a set step");
            const std::string place = where + "/set";
            const TypeInfo& type = Target(s["set"], step, place, {"object", "component", "field", "value"});
            step.name = Text(s["set"], "field", place);
            const FieldDecl* field = type.FindField(step.name);
            if (!field) Fail(place + "/field", step.component + " has no field " + Quoted(step.name));
            if (!s["set"].contains("value")) Fail(place + "/value", "expected a value");
            step.fieldValue = s["set"]["value"];
            try {
                // Each value is tried on a scene of its own, so one set leaves nothing behind for
                // the next. A value that does not load stops the reading of the whole script.
                Rehearsal().Try(type, *field, step.fieldValue);
            } catch (const FieldError& e) {
                // FieldError is caught ahead of the general case for its where(), which is
                // appended to the place, so that a problem deep inside a value is reported at that
                // part.
                Fail(place + "/value" + e.where(), e.what());
            } catch (const std::exception& e) {
                Fail(place + "/value", e.what());
            }
        } else if (step.kind == "key") {
            Keys(s, where, {"at", "key", "press"}, "a key step");
            step.name = Text(s, "key", where);
            if (KeyByName(step.name) == KeyCode::None) Fail(where + "/key", "unknown key " + Quoted(step.name));
            // Without "press" the step keeps its default, a tap.
            if (s.contains("press")) {
                step.press = Text(s, "press", where);
                if (step.press != "tap" && step.press != "down" && step.press != "up")
                    Fail(where + "/press", "expected \"tap\", \"down\" or \"up\"");
            }
        } else if (step.kind == "axis") {
            Keys(s, where, {"at", "axis", "value"}, "an axis step");
            step.name = Text(s, "axis", where);
            if (step.name.empty()) Fail(where + "/axis", "expected an axis name");
            step.value = static_cast<float>(Number(s, "value", where, -1, 1, "a number from -1 to 1"));
        } else {
            Keys(s, where, {"at", "click"}, "a click step");
            step.name = Text(s, "click", where);
        }
        return step;
    }

    // The object and component a call or a set names; the component's class must be known.
    const TypeInfo& Target(const Json& j, RunScript::Step& step, const std::string& where,
                           const std::vector<std::string>& keys) const {
        if (!j.is_object()) Fail(where, "expected an object, found " + JsonTypeName(j));
        // The message uses step.kind, so the caller must have set it before.
        Keys(j, where, keys, "a " + step.kind);
        step.object = Text(j, "object", where);
        step.component = Text(j, "component", where);
        const TypeInfo* type = TypeRegistry::Find(step.component);
        if (!type) Fail(where + "/component", "unknown component type " + Quoted(step.component));
        return *type;
    }

    std::string file_;
};

}  // namespace

std::vector<RunScript::Step> RunScript::Read(const std::string& path) { return Reader(path).Read(SceneLoader::ParseFile(path)); }

// The steps must come sorted by time, as Read returns them, because OnInput stops at the first one
// that is not due. Playback starts again at the first step.
void RunScript::SetSteps(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
}

void RunScript::OnInput() {
    // A step is played in the first frame whose unscaled time has reached it, and all steps due by
    // then run in the same call. The index moves on before Perform is entered, so a step that
    // throws is not played again.
    const float now = engine_.clock().unscaledTime;
    while (next_ < steps_.size() && steps_[next_].at <= now) Perform(steps_[next_++]);
}

// Searches anew for each step, so objects created or destroyed since the script was read are taken
// into account. It logs a failure itself, and callers just return on null.
Component* RunScript::Target(const Step& step) {
    GameObject* object = engine_.scene().FindObjectByName(step.object, true);
    const TypeInfo* type = TypeRegistry::Find(step.component);
    Component* target = object && type ? object->GetComponent(*type) : nullptr;
    if (!target)
        Log::Error("script " + step.source + " at " + step.pointer + ": no " + step.component + " on an object named \"" +
                   step.object + "\"");
    return target;
}

void RunScript::Perform(const Step& step) {
    Scene& scene = engine_.scene();
    if (step.kind == "call") {
        Component* target = Target(step);
        if (!target) return;
        // Not tested for null: Read has already refused a step whose class lacks the operation.
        const OperationDecl* op = target->GetType().FindOperation(step.operation);
        scene.Guard(*target, "scripted call", [&] { op->call(*target); });
    } else if (step.kind == "set") {
        Component* target = Target(step);
        if (!target) return;
        Set(step, *target);
    } else if (step.kind == "key") {
        InputScript& input = engine_.Service<InputSystem>().Script();
        const KeyCode key = KeyByName(step.name);
        input.At(0);
        if (step.press == "down")
            input.KeyDown(key);
        else if (step.press == "up")
            input.KeyUp(key);
        else
            input.Tap(key);
    } else if (step.kind == "axis") {
        engine_.Service<InputSystem>().Script().At(0).Axis(step.name, step.value);
    } else if (step.kind == "click") {
        GameObject* object = scene.FindObjectByName(step.name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // True both when no object was found and when the object has no Button.
        if (!button) {
            Log::Error("script " + step.source + " at " + step.pointer + ": no active button named \"" + step.name + "\"");
            return;
        }
        UiInput::Click(*button);
    }
}

// The field takes the value only if the class's own checks pass, as when a scene loads.
void RunScript::Set(const Step& step, Component& target) {
    const TypeInfo& type = target.GetType();
    // Read has made sure that the named class has this field, so the pointer is not tested.
    const FieldDecl& field = *type.FindField(step.name);
    PlainStore store;
    Json before;
    // Taken first, because load writes straight into the live component. If 40 is stored and a new
    // value of 100 is refused, 40 is what gets loaded back.
    field.store(target, before, store);
    PlainValues plain;
    const std::string place = step.pointer + "/set/value";
    try {
        field.load(target, step.fieldValue, plain);
        // Has to follow the load, since it judges the component with the new value in it.
        type.Validate(target);
    } catch (const std::exception& e) {
        std::string problem = e.what();
        try {
            // The note that the field is unchanged is added only once this load has returned. If
            // it throws, the first problem is logged without that claim.
            field.load(target, before, plain);
            problem += "; " + step.component + "." + step.name + " is left as it was";
        } catch (const std::exception&) {
            // A value that was stored loads again; should it not, the error says what was asked.
        }
        Log::Error("script " + step.source + " at " + place + ": " + problem);
    }
}
