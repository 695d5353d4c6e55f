#pragma once
#include <filesystem>

namespace engine {

// The user's base folders (XDG): the variable when it holds an absolute path, else
// ~/<fallback>; empty when neither is known.
std::filesystem::path UserBaseFolder(const char* variable, const char* fallback);
inline std::filesystem::path UserConfigFolder() { return UserBaseFolder("XDG_CONFIG_HOME", ".config"); }
inline std::filesystem::path UserStateFolder() { return UserBaseFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace engine
