/*
 * Keeps units in a vector in order of arrival and finds them by comparing link ids one after
 * another. The free functions wrap a Unit in an entry for the lookup and treat a null pointer as
 * not held.
 */
#include "game/units/UnitSet.h"

#include "game/units/Unit.h"

namespace {
// The entry that names this unit; only its id is compared.
UnitEntry EntryOf(const Unit* unit) { return UnitEntry{engine::Ref<Unit>(const_cast<Unit*>(unit))}; }
}  // namespace

bool UnitSet::contains(const UnitEntry& e) const {
    for (const UnitEntry& held : entries)
        if (held == e) return true;
    return false;
}

bool UnitSet::insert(const UnitEntry& e) {
    // Keeps each unit single, which lets erase stop at its first match.
    if (contains(e)) return false;
    entries.push_back(e);
    return true;
}

std::size_t UnitSet::erase(const UnitEntry& e) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (*it == e) {
            entries.erase(it);  // keeps the order of the others
            // Leaving at once matters, as the erase has invalidated the iterator.
            return 1;
        }
    return 0;
}

bool Holds(const UnitSet& set, const Unit* unit) { return unit && set.contains(EntryOf(unit)); }

void Insert(UnitSet& set, Unit& unit) { set.insert(EntryOf(&unit)); }

bool Erase(UnitSet& set, const Unit* unit) { return unit && set.erase(EntryOf(unit)) > 0; }
