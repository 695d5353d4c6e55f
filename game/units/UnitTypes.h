#pragma once

// Makes the units' classes known to scene files.
void RegisterUnitTypes();
