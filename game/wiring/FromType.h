#pragma once
#include "game/wiring/InjectAttribute.h"

namespace Quillet {

// The field's component on an object that carries a component of class `type`
// (inactive objects included). Works for plain-object targets too.
class FromType final : public InjectAttribute {
public:
    explicit FromType(const engine::TypeInfo& type) : InjectAttribute("FromType"), type_(&type) {}
    const engine::TypeInfo& type() const { return *type_; }
    void Inject(engine::Object& target, const engine::InjectDecl& field) const override;

private:
    const engine::TypeInfo* type_;
};

}  // namespace Quillet
