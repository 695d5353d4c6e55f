#pragma once

// Registers the services' component classes with the scene loader.
void RegisterServiceTypes();
