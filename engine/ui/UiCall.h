#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

class GameObject;

// A listener bound in the scene file: an operation, by name, of a component on a target
// object, with an optional string argument. In a scene file:
//
//   {"target": <object reference>, "component": "SettingsManager", "operation": "MusicToggle"}
//   {"target": <object reference>, "component": "SettingsManager", "operation": "SelectLanguage",
//    "argument": "Russian"}
//
// The operation is one the class declares (t.Operation): without an argument, or, with
// "argument", one that takes a text. The component is the first one of that class (or a class
// derived from it) on the target, looked up at each call, so the call works whatever
// order the scene creates its components in. Like a code listener, a bound call runs
// whether or not its target is active or enabled.
struct UiCall {
    Ref<GameObject> target;
    const TypeInfo* component = nullptr;
    std::string operation;
    std::optional<std::string> argument;

    // Runs the call; when the target is gone, lacks the component or the operation, or the
    // operation throws, logs an error naming `source` and the call and returns false.
    bool Invoke(std::string_view source) const;

    // "Settings (SettingsManager).MusicToggle"
    std::string Describe() const;
};

template <>
struct FieldCodec<UiCall> {
    static void Load(UiCall& call, const Json& j, LoadContext& ctx);
    static void Store(const UiCall& call, Json& j, StoreContext& ctx);
};

}  // namespace engine
