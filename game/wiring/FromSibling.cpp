/*
 * Offers the other children of the target's parent as sources and stores what the first matching
 * one holds. A target without a parent, or one that is an only child, fails with its own message
 * before any lookup.
 */
#include "game/wiring/FromSibling.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quillet {

void FromSibling::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    engine::Component& self = RequireComponent(target);
    const engine::Transform* parent = self.transform().parent();
    if (!parent)
        throw std::runtime_error("[" + ToString() + "] An error ocurred when trying to get parent in " + self.name());
    // Stays borrowed while found is borrowed too, so this lookup holds two lists at once.
    Found siblings(Scratch());
    for (engine::Transform* child : parent->children())
        if (child != &self.transform()) siblings->push_back(child);
    if (siblings->empty()) throw std::runtime_error("[" + ToString() + "] No valid siblings for " + self.name());
    Found found(Scratch());
    if (!TryGetDependency(*siblings, field, *found)) ThrowNotFoundException(field, self.Describe(), target);
    Store(target, field, *found);
}

}  // namespace Quillet
