/*
 * Hands the type descriptions of the arrow, the off-screen icon and the proximity marker to the
 * type registry, one after another.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/tutorial/HideIfPlayerIsClose.h"
#include "game/tutorial/OffscreenUIIcon.h"
#include "game/tutorial/TutorialArrow.h"

void RegisterTutorialTypes() {
    for (const engine::TypeInfo* type :
         {&TutorialArrow::StaticType(), &OffscreenUIIcon::StaticType(), &HideIfPlayerIsClose::StaticType()})
        engine::TypeRegistry::Register(*type);
}
