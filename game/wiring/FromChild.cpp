/*
 * Searches below the target in one of three ways chosen by order_, and hands the result to Store.
 * Inject first demands a component target, since the search starts from its transform. Order 1
 * asks the direct children, order 0 their subtrees, and a larger order one child by position. The
 * paths borrow their result list from the shared pool and throw when the search comes back empty.
 */
#include "game/wiring/FromChild.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quillet {
namespace {

// Depth-first: with children B (holding D) and C, limit 2 gives B, D, C and limit 1 gives B, C.
void CollectChildren(const engine::Transform& t, int limit, std::vector<engine::Transform*>& out) {
    if (limit < 1) return;
    for (engine::Transform* child : t.children()) {
        out.push_back(child);
        CollectChildren(*child, limit - 1, out);
    }
}

}  // namespace

std::vector<engine::Transform*> FromChild::GetAllChildrenRecursive(const engine::Transform& t, int limit) {
    std::vector<engine::Transform*> out;
    CollectChildren(t, limit, out);
    return out;
}

void FromChild::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    engine::Component& self = RequireComponent(target);
    if (order_ == 1) {
        InjectFromChildren(self, target, field);
        return;
    }
    if (order_ == 0) {
        InjectFromSubtrees(self, target, field);
        return;
    }
    Found found(Scratch());
    // Order 3 reads index 2. A negative order gives null here and ends in the not-found failure.
    engine::Transform* child = order_ > 1 ? self.transform().GetChild(order_ - 1) : nullptr;
    if (!child || !FindDependency(*child, field, *found)) ThrowNotFoundException(field, self.Describe(), target);
    Store(target, field, *found);
}

void FromChild::InjectFromChildren(engine::Component& self, engine::Object& target,
                                   const engine::InjectDecl& field) const {
    const std::vector<engine::Transform*> children = GetAllChildrenRecursive(self.transform(), 1);
    if (children.empty())
        throw std::runtime_error("[" + ToString() + "] No valid children of order " + std::to_string(order_) +
                                 " for " + self.name());
    // TryGetDependency takes a span of Component pointers, which a vector of Transform pointers
    // cannot become, so the pointers are converted one by one.
    const std::vector<engine::Component*> sources(children.begin(), children.end());
    Found found(Scratch());
    if (!TryGetDependency(sources, field, *found)) ThrowNotFoundException(field, self.Describe(), target);
    Store(target, field, *found);
}

void FromChild::InjectFromSubtrees(engine::Component& self, engine::Object& target,
                                   const engine::InjectDecl& field) const {
    const engine::TypeInfo& type = GetDependencyType(field);
    Found found(Scratch());
    for (const engine::Transform* child : self.transform().children()) {
        if (field.isArray) {
            child->gameObject().GetComponentsInChildren(type, *found, true);
        } else if (engine::Component* c = child->gameObject().GetComponentInChildren(type, true)) {
            found->push_back(c);
        }
        // The first subtree with a match ends the search, so an array field never mixes components
        // from under two children.
        if (!found->empty()) {
            Store(target, field, *found);
            return;
        }
    }
    ThrowNotFoundException(field, self.Describe(), target);
}

}  // namespace Quillet
