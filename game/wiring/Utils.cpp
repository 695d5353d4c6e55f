/*
 * Copies found components into a new vector and checks each one's class on the way.
 */
#include "game/wiring/Utils.h"

#include <stdexcept>

#include "engine/core/Component.h"

namespace Quillet {

std::vector<engine::Component*> Utils::ConvertTo(std::span<engine::Component* const> a, const engine::TypeInfo& type) {
    std::vector<engine::Component*> out;
    out.reserve(a.size());
    for (engine::Component* c : a) {
        // A null element passes unchecked and keeps its place, so indices match the input.
        if (c && !c->GetType().IsA(type))
            throw std::invalid_argument(c->Describe() + " cannot be stored in an array of " + type.name);
        out.push_back(c);
    }
    return out;
}

}  // namespace Quillet
