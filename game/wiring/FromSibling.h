#pragma once
#include "game/wiring/InjectAttribute.h"

namespace Quillet {

// The other children of the target's parent, each one's own object in sibling order.
class FromSibling final : public InjectAttribute {
public:
    FromSibling() : InjectAttribute("FromSibling") {}
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;
};

}  // namespace Quillet
