/*
 * Looks up the field's component on the object that carries the target, so a target that is not a
 * component is rejected before the lookup.
 */
#include "game/wiring/FromSelf.h"

#include "engine/core/Component.h"

namespace Quillet {

void FromSelf::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    engine::Component& self = RequireComponent(target);
    Found found(Scratch());
    if (!FindDependency(self, field, *found)) ThrowNotFoundException(field, self.Describe(), target);
    Store(target, field, *found);
}

}  // namespace Quillet
