/*
 * Enters the unit components in the type registry and the animator states in the state registry.
 * It has to run before a scene that uses them is loaded.
 */
#include "game/units/UnitTypes.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/TypeInfo.h"
#include "game/units/Ai.h"
#include "game/units/AttackArea.h"
#include "game/units/DetectArea.h"
#include "game/units/PlayerUnit.h"
#include "game/units/Target.h"
#include "game/units/Unit.h"
#include "game/units/UnitAttackState.h"
#include "game/units/UnitIdleState.h"
#include "game/units/UnitMoveState.h"
#include "game/units/UnitSoundController.h"

void RegisterUnitTypes() {
    // A component added to the units needs its StaticType in this list as well.
    for (const engine::TypeInfo* type : {&Unit::StaticType(), &PlayerUnit::StaticType(), &Target::StaticType(),
                                         &UnitSoundController::StaticType(), &Ai::StaticType(),
                                         &DetectArea::StaticType(), &AttackArea::StaticType()})
        engine::TypeRegistry::Register(*type);
    // States are registered under these strings, not under the C++ names: a class can be renamed
    // freely, but changing a string cuts off data that still uses the old one.
    engine::StateBehaviourRegistry::Register<UnitIdleState>("UnitIdleState");
    engine::StateBehaviourRegistry::Register<UnitMoveState>("UnitMoveState");
    engine::StateBehaviourRegistry::Register<UnitAttackState>("UnitAttackState");
}
