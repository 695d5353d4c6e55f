/*
 * Keeps one process-wide map from class name to factory. Registering fills it, the name check and
 * listing serve controller loading, and Create calls the stored factory for a new instance.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {
// Built on first use, so a class can be registered from a static initialiser in another file.
std::map<std::string, StateBehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, StateBehaviourRegistry::Factory> factories;
    return factories;
}
}  // namespace

void StateBehaviourRegistry::Register(const std::string& name, Factory factory) {
    if (name.empty()) throw std::invalid_argument("a state behaviour class needs a name");
    if (!factory) throw std::invalid_argument("state behaviour class \"" + name + "\" has no factory");
    Factories()[name] = std::move(factory);
}

bool StateBehaviourRegistry::Has(const std::string& name) { return Factories().count(name) > 0; }

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(const std::string& name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> StateBehaviourRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered by key, which is what sorts the result.
    for (const auto& [name, factory] : Factories()) out.push_back(name);
    return out;
}

}  // namespace engine
