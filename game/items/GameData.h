#pragma once
#include "game/items/Item.h"

// The player's money and the two ammunition reserves: process-wide, 0 at launch, kept
// through a new game and never saved.
class GameData {
public:
    GameData() = delete;

    static inline int money = 0;
    static inline int revolverAmmo = 0;
    static inline int rifleAmmo = 0;

    // The reserve of a gun's kind; 0 for every other kind.
    static int GetAmmoByType(Item::Type type);
    // Adds to the reserve of a gun's kind (a negative amount takes out); other kinds change nothing.
    static void AddAmmoByType(Item::Type type, int ammo);
};
