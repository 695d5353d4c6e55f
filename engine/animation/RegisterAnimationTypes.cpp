/*
 * Adds the type that Animator describes itself with to the type registry.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void RegisterAnimationTypes() { TypeRegistry::Register(Animator::StaticType()); }

}  // namespace engine
