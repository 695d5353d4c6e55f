#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/Ref.h"
#include "game/common/SerializableHashSet.h"

class Unit;

// One unit in an area's set: its link, and the address it entered with, which names the
// entry even once the link reads as empty (the unit destroyed). The address is never read.
struct UnitEntry {
    engine::Ref<Unit> unit;
    const Unit* key = nullptr;

    friend bool operator==(const UnitEntry& a, const UnitEntry& b) { return a.key == b.key; }
};

struct UnitEntryHash {
    std::size_t operator()(const UnitEntry& e) const { return std::hash<const Unit*>{}(e.key); }
};

// The hostile units inside a detection or attack area.
using UnitSet = SerializableHashSet<UnitEntry, UnitEntryHash>;

// Whether the set holds this very unit (not a destroyed one that had its address).
bool Holds(const UnitSet& set, const Unit* unit);
// Adds the unit; nothing changes when it is there already.
void Insert(UnitSet& set, Unit& unit);
// Removes the unit; whether it was there.
bool Erase(UnitSet& set, const Unit* unit);
