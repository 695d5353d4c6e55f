#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"

namespace engine {

// State behaviour classes by name, for controller files. Register a class before the
// controllers that name it are loaded:
//
//   StateBehaviourRegistry::Register<PatrolState>("PatrolState");
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    // Throws std::invalid_argument for an empty name or no factory; registering a name
    // again replaces the earlier class.
    static void Register(const std::string& name, Factory factory);
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); });
    }
    static bool Has(const std::string& name);
    // A new instance; null for an unknown name.
    static std::unique_ptr<StateBehaviour> Create(const std::string& name);
    static std::vector<std::string> Names();  // sorted
};

}  // namespace engine
