#include "game/units/UnitTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/units/PlayerUnit.h"
#include "game/units/Target.h"
#include "game/units/Unit.h"
#include "game/units/UnitSoundController.h"

void RegisterUnitTypes() {
    for (const engine::TypeInfo* type : {&Unit::StaticType(), &PlayerUnit::StaticType(), &Target::StaticType(),
                                         &UnitSoundController::StaticType()})
        engine::TypeRegistry::Register(*type);
}
