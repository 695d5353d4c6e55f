/*
 * Fills an injected field from the whole scene of its target.
 */
#include "game/wiring/FromAny.h"

#include <stdexcept>

#include "engine/core/Scene.h"

namespace Quillet {

void FromAny::Inject(engine::Object& target, const engine::InjectDecl& field) const {
    const engine::Scene& scene = SceneOf(target);
    const engine::TypeInfo& type = GetDependencyType(field);
    Found found(Scratch());
    // An array field takes all the matches, a single one whichever the scene returns.
    if (field.isArray) {
        scene.FindObjectsByType(type, *found, true);
    } else if (engine::Component* c = scene.FindAnyObjectByType(type, true)) {
        found->push_back(c);
    }
    // Applies to arrays too: no match is an error, not an empty list, and the field is left unset.
    if (found->empty())
        throw std::runtime_error("[" + ToString() + "] No object with a " + DescribeFieldType(field) + " found for " +
                                 DescribeTarget(target));
    Store(target, field, *found);
}

}  // namespace Quillet
