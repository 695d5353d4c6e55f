/*
 * Keeps two name tables, one with the registered names and one with the names in force. Lookups
 * read the second; Register writes both, SetName writes only the second, and Reset copies the
 * first over it. An empty string marks a free slot in either table.
 */
#include "engine/core/Layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {
using Names = std::array<std::string, Layers::kCount>;

// What Reset goes back to: the engine's slot and whatever was registered.
Names& RegisteredNames() {
    static Names names = [] {
        Names n{};
        n[Layers::kDefault] = "Default";
        return n;
    }();
    return names;
}
Names& CurrentNames() {
    // Starts as a copy, so slot 0 has its name from the first lookup on.
    static Names names = RegisteredNames();
    return names;
}
bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Without this an empty name would match the first free slot.
    if (name.empty()) return -1;
    const Names& names = CurrentNames();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (!InRange(layer)) return none;
    return CurrentNames()[static_cast<size_t>(layer)];
}

unsigned Layers::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const std::string& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::Register(int layer, const std::string& name) {
    if (!InRange(layer)) throw std::logic_error("layer " + std::to_string(layer) + " is not between 0 and 31");
    if (name.empty()) throw std::logic_error("a layer needs a name");
    // Looks at the names in force, so a name given by SetName also blocks a different
    // registration.
    const std::string& current = LayerToName(layer);
    if (!current.empty() && current != name)
        throw std::logic_error("layer " + std::to_string(layer) + " is already named " + Quoted(current));
    if (const int other = NameToLayer(name); other >= 0 && other != layer)
        throw std::logic_error("layer name " + Quoted(name) + " is already layer " + std::to_string(other));
    // Written to both tables: the name holds at once and survives Reset.
    RegisteredNames()[static_cast<size_t>(layer)] = name;
    CurrentNames()[static_cast<size_t>(layer)] = name;
}

bool Layers::IsRegistered(int layer) { return InRange(layer) && !RegisteredNames()[static_cast<size_t>(layer)].empty(); }

void Layers::SetName(int layer, const std::string& name) {
    if (!InRange(layer)) return;
    const std::string& registered = RegisteredNames()[static_cast<size_t>(layer)];
    // Only an unregistered slot may change; setting a registered slot to its own name falls
    // through without effect.
    if (registered.empty()) {
        CurrentNames()[static_cast<size_t>(layer)] = name;
    } else if (name != registered) {
        throw std::logic_error("layer " + std::to_string(layer) + " is registered as " + Quoted(registered));
    }
}

void Layers::Reset() { CurrentNames() = RegisteredNames(); }

}  // namespace engine
