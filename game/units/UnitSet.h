#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "game/common/SerializableHashSet.h"

class Unit;

// One unit in an area's set. Entries are named by the link's id, which still names the
// entry once the link reads as empty (the unit destroyed), and which a later unit never
// shares, even at the same address.
struct UnitEntry {
    engine::Ref<Unit> unit;

    friend bool operator==(const UnitEntry& a, const UnitEntry& b) {
        return a.unit.id().slot == b.unit.id().slot && a.unit.id().generation == b.unit.id().generation;
    }
};

struct UnitEntryHash {
    std::size_t operator()(const UnitEntry& e) const {
        const engine::LinkId id = e.unit.id();
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.slot);
    }
};

// The hostile units inside a detection or attack area.
using UnitSet = SerializableHashSet<UnitEntry, UnitEntryHash>;

// Whether the set holds this very unit (not a destroyed one).
bool Holds(const UnitSet& set, const Unit* unit);
// Adds the unit; nothing changes when it is there already.
void Insert(UnitSet& set, Unit& unit);
// Removes the unit; whether it was there.
bool Erase(UnitSet& set, const Unit* unit);
