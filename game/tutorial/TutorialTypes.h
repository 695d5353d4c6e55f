#pragma once

// Registers the tutorial's component classes with the scene loader.
void RegisterTutorialTypes();
