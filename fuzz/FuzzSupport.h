#pragma once
// What every harness shares: a quiet log, a scratch folder of its own process, the
// game's classes and services set up once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace fuzz {

// A folder under the system's temporary folder for this process; the user's
// configuration and state folders point into it, so that no harness touches real ones.
const std::filesystem::path& Folder();

// Writes the input to a file below the folder (making its folders) and returns its path.
std::filesystem::path Write(const std::string& relative, const std::uint8_t* data, std::size_t size);

// Once per process: the log kept quiet, the game's classes registered, templates read from
// a resources folder that holds the project's own templates and a "Fuzz" folder for inputs.
void SetUpGame();

// The game's services on a fresh engine, with a fixed step.
void StartGame(engine::Engine& game);

// Ends the process with a message when a property that must hold does not: libFuzzer
// reports it as a crash, with the input that caused it.
void Require(bool holds, const char* what);

}  // namespace fuzz
