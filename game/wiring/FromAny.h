#pragma once
#include "game/wiring/InjectAttribute.h"

namespace Quillet {

// Any object of the field's class in the scene, inactive objects included.
// Works for plain-object targets too (they search the current engine's scene).
class FromAny final : public InjectAttribute {
public:
    FromAny() : InjectAttribute("FromAny") {}
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;
};

}  // namespace Quillet
