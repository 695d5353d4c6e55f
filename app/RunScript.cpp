#include "app/RunScript.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"

using namespace engine;

namespace {

KeyCode KeyByName(const std::string& name) {
    static const std::array<std::pair<const char*, KeyCode>, 13> named{{
        {"Space", KeyCode::Space}, {"Return", KeyCode::Return}, {"Escape", KeyCode::Escape}, {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace}, {"LeftShift", KeyCode::LeftShift}, {"LeftControl", KeyCode::LeftControl},
        {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow}, {"Mouse0", KeyCode::Mouse0}, {"Mouse1", KeyCode::Mouse1},
    }};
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
    GameObject* ResolveObject(const Json&) override { throw FieldError("a script cannot set links"); }
    Component* ResolveComponent(const Json&, const TypeInfo&) override { throw FieldError("a script cannot set links"); }
    Template ResolveTemplate(const Json&) override { throw FieldError("a script cannot set templates"); }
};

std::string Text(const Json& j, const char* key, const std::string& file, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string()) throw SceneError(file, where + "/" + key, "expected a string");
    return j[key].get<std::string>();
}

// The object and component a call or a set names; the component's class must be known.
const TypeInfo* ReadTarget(const Json& j, RunScript::Step& step, const std::string& file, const std::string& where) {
    step.object = Text(j, "object", file, where);
    step.component = Text(j, "component", file, where);
    const TypeInfo* type = TypeRegistry::Find(step.component);
    if (!type) throw SceneError(file, where + "/component", "unknown component type \"" + step.component + "\"");
    return type;
}

}  // namespace

std::vector<RunScript::Step> RunScript::Read(const std::string& path) {
    const Json doc = SceneLoader::ParseFile(path);
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
        throw SceneError(path, "", "a script is an object with a \"steps\" array");
    std::vector<Step> steps;
    for (size_t i = 0; i < doc["steps"].size(); ++i) {
        const Json& s = doc["steps"][i];
        const std::string where = "/steps/" + std::to_string(i);
        if (!s.is_object()) throw SceneError(path, where, "a step is an object");
        if (!s.contains("at") || !s["at"].is_number() || s["at"].get<float>() < 0)
            throw SceneError(path, where + "/at", "expected a time in seconds, 0 or more");
        Step step;
        step.at = s["at"].get<float>();
        if (s.contains("call")) {
            const Json& c = s["call"];
            step.kind = "call";
            const TypeInfo* type = ReadTarget(c, step, path, where + "/call");
            step.operation = Text(c, "operation", path, where + "/call");
            if (!type->FindOperation(step.operation))
                throw SceneError(path, where + "/call/operation",
                                 step.component + " has no operation \"" + step.operation + "\"");
        } else if (s.contains("set")) {
            const Json& c = s["set"];
            step.kind = "set";
            const TypeInfo* type = ReadTarget(c, step, path, where + "/set");
            step.name = Text(c, "field", path, where + "/set");
            if (!type->FindField(step.name))
                throw SceneError(path, where + "/set/field", step.component + " has no field \"" + step.name + "\"");
            if (!c.contains("value")) throw SceneError(path, where + "/set/value", "expected a value");
            step.fieldValue = c["value"];
        } else if (s.contains("key")) {
            step.kind = "key";
            step.name = Text(s, "key", path, where);
            if (KeyByName(step.name) == KeyCode::None) throw SceneError(path, where + "/key", "unknown key \"" + step.name + "\"");
            if (s.contains("press")) {
                step.press = Text(s, "press", path, where);
                if (step.press != "tap" && step.press != "down" && step.press != "up")
                    throw SceneError(path, where + "/press", "expected \"tap\", \"down\" or \"up\"");
            }
        } else if (s.contains("axis")) {
            step.kind = "axis";
            step.name = Text(s, "axis", path, where);
            if (!s.contains("value") || !s["value"].is_number()) throw SceneError(path, where + "/value", "expected a number");
            step.value = s["value"].get<float>();
        } else if (s.contains("click")) {
            step.kind = "click";
            step.name = Text(s, "click", path, where);
        } else {
            throw SceneError(path, where, "a step has one of \"call\", \"set\", \"key\", \"axis\" or \"click\"");
        }
        steps.push_back(std::move(step));
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    return steps;
}

void RunScript::SetSteps(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
}

void RunScript::OnInput() {
    const float now = engine_.clock().unscaledTime;
    while (next_ < steps_.size() && steps_[next_].at <= now) Perform(steps_[next_++]);
}

Component* RunScript::Target(const Step& step) {
    GameObject* object = engine_.scene().FindObjectByName(step.object, true);
    const TypeInfo* type = TypeRegistry::Find(step.component);
    Component* target = object && type ? object->GetComponent(*type) : nullptr;
    if (!target) Log::Error("script: no " + step.component + " on an object named \"" + step.object + "\"");
    return target;
}

void RunScript::Perform(const Step& step) {
    Scene& scene = engine_.scene();
    if (step.kind == "call") {
        Component* target = Target(step);
        if (!target) return;
        const OperationDecl* op = target->GetType().FindOperation(step.operation);
        scene.Guard(*target, "scripted call", [&] { op->call(*target); });
    } else if (step.kind == "set") {
        Component* target = Target(step);
        if (!target) return;
        PlainValues plain;
        try {
            target->GetType().FindField(step.name)->load(*target, step.fieldValue, plain);
        } catch (const FieldError& e) {
            Log::Error("script: " + step.component + "." + step.name + ": " + e.what());
        }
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
        if (!button) {
            Log::Error("script: no active button named \"" + step.name + "\"");
            return;
        }
        UiInput::Click(*button);
    }
}
