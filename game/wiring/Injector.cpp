#include "game/wiring/Injector.h"

#include <stdexcept>

#include "engine/core/TypeInfo.h"
#include "game/wiring/InjectAttribute.h"

namespace Quillet {
namespace {

// A declaration made by hand may lack a part; say which instead of crashing on it.
const InjectAttribute& RuleOf(const engine::TypeInfo& type, const engine::InjectDecl& field) {
    const auto* rule = dynamic_cast<const InjectAttribute*>(field.attribute.get());
    if (!rule) throw std::invalid_argument("Injectable field " + type.name + "." + field.name + " carries no injection rule");
    if (!field.elementType || !field.set)
        throw std::invalid_argument("Injectable field " + type.name + "." + field.name + " lacks its type or setter");
    return *rule;
}

}  // namespace

void Injector::Inject(engine::Object& target) {
    for (const engine::TypeInfo* type = &target.GetType(); type; type = type->base)
        for (const engine::InjectDecl& field : type->injects) RuleOf(*type, field).Inject(target, field);
}

}  // namespace Quillet
