#include "game/units/UnitSet.h"

#include "game/units/Unit.h"

bool Holds(const UnitSet& set, const Unit* unit) {
    if (!unit) return false;
    auto it = set.find(UnitEntry{nullptr, unit});
    return it != set.end() && it->unit.get() == unit;
}

void Insert(UnitSet& set, Unit& unit) {
    auto it = set.find(UnitEntry{nullptr, &unit});
    if (it != set.end()) {
        if (it->unit.get() == &unit) return;
        set.erase(it);  // a destroyed unit that had the same address
    }
    set.insert(UnitEntry{&unit, &unit});
}

bool Erase(UnitSet& set, const Unit* unit) {
    if (!Holds(set, unit)) return false;
    set.erase(UnitEntry{nullptr, unit});
    return true;
}
