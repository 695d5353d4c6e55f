#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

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

// The hostile units inside a detection or attack area, in the order they came in. An area
// holds a handful: a list that keeps its room lets a unit come and go without allocating.
class UnitSet {
public:
    using iterator = std::vector<UnitEntry>::iterator;
    using const_iterator = std::vector<UnitEntry>::const_iterator;

    UnitSet() { entries.reserve(kRoom); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool contains(const UnitEntry& e) const;
    // Whether it was added (false when there already).
    bool insert(const UnitEntry& e);
    // How many were removed (0 or 1).
    std::size_t erase(const UnitEntry& e);
    iterator erase(const_iterator it) { return entries.erase(it); }
    void clear() { entries.clear(); }

private:
    static constexpr std::size_t kRoom = 8;
    std::vector<UnitEntry> entries;
};

// Whether the set holds this very unit (not a destroyed one).
bool Holds(const UnitSet& set, const Unit* unit);
// Adds the unit; nothing changes when it is there already.
void Insert(UnitSet& set, Unit& unit);
// Removes the unit; whether it was there.
bool Erase(UnitSet& set, const Unit* unit);
