#include "game/units/UnitSet.h"

#include "game/units/Unit.h"

namespace {
// The entry that names this unit; only its id is compared.
UnitEntry EntryOf(const Unit* unit) { return UnitEntry{engine::Ref<Unit>(const_cast<Unit*>(unit))}; }
}  // namespace

bool Holds(const UnitSet& set, const Unit* unit) { return unit && set.contains(EntryOf(unit)); }

void Insert(UnitSet& set, Unit& unit) { set.insert(EntryOf(&unit)); }

bool Erase(UnitSet& set, const Unit* unit) { return unit && set.erase(EntryOf(unit)) > 0; }
