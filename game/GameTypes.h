#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Makes every component class of the engine and the game, and the game's tags and layers,
// known to scene files.
void RegisterGameTypes();

// The names of the game's own classes (not the engine's), registering them if needed.
std::vector<std::string> GameTypeNames();

// The engine services the game runs with, created in their frame order, and the
// game's own services (language tables, analytics activation) for an assets folder.
void StartGameServices(engine::Engine& engine, const std::filesystem::path& assets);
