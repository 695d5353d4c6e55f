/*
 * Finds a per-user base folder from the environment, which is read anew on each call.
 */
#include "engine/core/UserFolders.h"

#include <cstdlib>

namespace engine {

std::filesystem::path UserBaseFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path p(value);
        // A relative value counts as unset, and HOME is tried next.
        if (p.is_absolute()) return p;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / fallback;
    return {};
}

}  // namespace engine
