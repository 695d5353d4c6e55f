#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Operations that take one string argument, callable by name from scene-bound UI calls
// (a language button calls SelectLanguage with "Russian"). Declared operations take no
// argument, so these are registered here, once per class, before scenes load:
//
//   UiOperations::Register("SelectLanguage", &SettingsManager::SelectLanguage);
class UiOperations {
public:
    using Call = std::function<void(Object&, const std::string&)>;

    template <class T>
    static void Register(const char* name, void (T::*fn)(const std::string&)) {
        Register(T::StaticType(), name, [fn](Object& o, const std::string& argument) { (static_cast<T&>(o).*fn)(argument); });
    }
    template <class T>
    static void Register(const char* name, void (T::*fn)(std::string)) {
        Register(T::StaticType(), name, [fn](Object& o, const std::string& argument) { (static_cast<T&>(o).*fn)(argument); });
    }
    // Replaces an earlier registration of the same class and name.
    static void Register(const TypeInfo& type, const std::string& name, Call call);

    // Searches the class and then its bases; null when none has it.
    static const Call* Find(const TypeInfo& type, const std::string& name);
};

}  // namespace engine
