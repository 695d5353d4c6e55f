#pragma once

// Makes the shared component classes known to scene files.
void RegisterCommonTypes();
