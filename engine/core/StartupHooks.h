#pragma once
#include <functional>

namespace engine {

// Work that runs once per process, before the first scene loads
// (a scene reload does not run it again).
void RegisterStartupHook(std::function<void()> hook);
// Runs the hooks not yet run; later calls run only hooks registered since.
void RunStartupHooks();

}  // namespace engine
