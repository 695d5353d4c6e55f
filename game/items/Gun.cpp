#include "game/items/Gun.h"

#include "engine/core/Declare.h"

ENGINE_DEFINE_TYPE(Gun, Item) { t.Field("maxAmmo", &Gun::maxAmmo); }

void Gun::Awake() { currentAmmo = maxAmmo; }
