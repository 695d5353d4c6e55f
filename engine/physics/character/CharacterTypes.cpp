/*
 * Hands the type descriptions of the capsule, the ground detector and the mover to the type
 * registry, in that order, through one call.
 */
#include "engine/physics/character/CharacterTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"

namespace engine {

void RegisterCharacterTypes() {
    TypeRegistry::Register(CharacterCapsule::StaticType());
    TypeRegistry::Register(GroundDetector::StaticType());
    TypeRegistry::Register(CharacterMover::StaticType());
}

}  // namespace engine
