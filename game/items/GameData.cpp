/*
 * Both functions choose the counter by item kind; no limit applies, so a caller taking ammunition
 * out must stay within the reserve.
 */
#include "game/items/GameData.h"

int GameData::GetAmmoByType(Item::Type type) {
    switch (type) {
        case Item::Type::Revolver: return revolverAmmo;
        case Item::Type::Rifle: return rifleAmmo;
        default: return 0;
    }
}

void GameData::AddAmmoByType(Item::Type type, int ammo) {
    if (type == Item::Type::Revolver) revolverAmmo += ammo;
    if (type == Item::Type::Rifle) rifleAmmo += ammo;
}
