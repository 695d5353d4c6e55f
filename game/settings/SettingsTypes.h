#pragma once

// Registers the settings' component classes with the scene loader.
void RegisterSettingsTypes();
