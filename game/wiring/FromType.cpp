/*
 * Gathers the scene's components of class type_, then takes the field's component from the first
 * of their objects that has one.
 */
#include "game/wiring/FromType.h"

#include "engine/core/Scene.h"

namespace Quillet {

void FromType::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    Found sources(Scratch());
    SceneOf(target).FindObjectsByType(*type_, *sources, true);
    Found found(Scratch());
    if (!TryGetDependency(*sources, field, *found)) ThrowNotFoundException(field, type_->name + "[]", target);
    Store(target, field, *found);
}

}  // namespace Quillet
