#pragma once
#include "game/wiring/InjectAttribute.h"

namespace Quillet {

// The field's component on the target's own object.
class FromSelf final : public InjectAttribute {
public:
    FromSelf() : InjectAttribute("FromSelf") {}
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;
};

}  // namespace Quillet
