#pragma once

// Makes the held items' classes known to scene files.
void RegisterItemTypes();
