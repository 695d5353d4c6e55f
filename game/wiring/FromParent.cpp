/*
 * Searches above the target: order 1 goes up the chain from the parent, order 0 asks the root, and
 * other orders ask one ancestor. Both helpers take their list from the shared pool and either
 * store a match or throw.
 */
#include "game/wiring/FromParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quillet {

void FromParent::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    engine::Component& self = RequireComponent(target);
    if (order_ == 1) {
        InjectFromAncestors(self, target, field);
        return;
    }
    if (order_ == 0) {
        InjectFromOne(self.transform().root(), target, field);
        return;
    }
    // Order 2 takes one step from the parent to the grandparent, order 3 takes two. A negative
    // order takes none and asks the parent; running out of ancestors leaves null.
    engine::Transform* ancestor = self.transform().parent();
    for (int step = 1; step < order_ && ancestor; ++step) ancestor = ancestor->parent();
    if (!ancestor) ThrowNotFoundException(field, self.Describe(), target);
    InjectFromOne(*ancestor, target, field);
}

void FromParent::InjectFromAncestors(engine::Component& self, engine::Object& target,
                                     const engine::InjectDecl& field) const {
    // Starting at the parent keeps the target's own object out of the search.
    engine::Transform* parent = self.transform().parent();
    if (!parent) ThrowNotFoundException(field, self.Describe(), target);
    const engine::TypeInfo& type = GetDependencyType(field);
    Found found(Scratch());
    if (field.isArray) {
        parent->gameObject().GetComponentsInParent(type, *found, true);
    } else if (engine::Component* c = parent->gameObject().GetComponentInParent(type, true)) {
        found->push_back(c);
    }
    if (found->empty()) ThrowNotFoundException(field, parent->Describe(), target);
    Store(target, field, *found);
}

void FromParent::InjectFromOne(engine::Component& source, engine::Object& target, const engine::InjectDecl& field) const {
    Found found(Scratch());
    if (!FindDependency(source, field, *found)) ThrowNotFoundException(field, source.Describe(), target);
    Store(target, field, *found);
}

}  // namespace Quillet
