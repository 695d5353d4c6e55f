#pragma once
#include <vector>

#include "game/wiring/InjectAttribute.h"

namespace engine {
class Transform;
}

namespace Quillet {

// Down the target's hierarchy. Order 1: each direct child's own object in turn;
// 0: each direct child's whole subtree in turn; n: the n-th child alone (counted
// from 1). An order outside the children finds nothing.
class FromChild final : public InjectAttribute {
public:
    explicit FromChild(int order = 1) : InjectAttribute("FromChild"), order_(order) {}
    int order() const { return order_; }
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;

    // The descendants of `t` down to `limit` levels, each before its own children
    // (limit 1: the direct children in sibling order; below 1: none).
    static std::vector<engine::Transform*> GetAllChildrenRecursive(const engine::Transform& t, int limit);

private:
    void InjectFromChildren(engine::Component& self, engine::Object& target, const engine::InjectDecl& field) const;
    void InjectFromSubtrees(engine::Component& self, engine::Object& target, const engine::InjectDecl& field) const;

    int order_;
};

}  // namespace Quillet
