#pragma once
#include "game/items/Item.h"

// A held gun: its clip. Its clip size is also what a second pick-up of an owned kind adds
// to the reserve. Firing and reloading come with the guns' own work.
class Gun : public Item {
    ENGINE_TYPE(Gun)
public:
    int maxAmmo = 6;
    int currentAmmo = 0;  // cartridges in the clip; full when the gun is created

protected:
    void Awake() override;
};
