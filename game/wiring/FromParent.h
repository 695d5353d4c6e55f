#pragma once
#include "game/wiring/InjectAttribute.h"

namespace Quillet {

// Up the target's hierarchy. Order 1: the parent, then each ancestor in turn;
// 0: the root alone; n: the n-th ancestor alone (below 1 counts as 1).
// An order beyond the ancestors finds nothing.
class FromParent final : public InjectAttribute {
public:
    explicit FromParent(int order = 1) : InjectAttribute("FromParent"), order_(order) {}
    int order() const { return order_; }
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;

private:
    void InjectFromAncestors(engine::Component& self, engine::Object& target, const engine::InjectDecl& field) const;
    void InjectFromOne(engine::Component& source, engine::Object& target, const engine::InjectDecl& field) const;

    int order_;
};

}  // namespace Quillet
