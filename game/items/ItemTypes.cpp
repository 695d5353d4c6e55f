/*
 * Registers the concrete held items and the gun's two pose components; a new held-item class has
 * to join this list, while the abstract Item stays out.
 */
#include "game/items/ItemTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/items/Bag.h"
#include "game/items/Gun.h"
#include "game/items/GunRecoil.h"
#include "game/items/GunReload.h"
#include "game/items/MeleeWeapon.h"

void RegisterItemTypes() {
    for (const engine::TypeInfo* type : {&Bag::StaticType(), &MeleeWeapon::StaticType(), &Gun::StaticType(),
                                         &GunRecoil::StaticType(), &GunReload::StaticType()})
        engine::TypeRegistry::Register(*type);
}
