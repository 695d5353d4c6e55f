#pragma once
#include <string>

#include "engine/core/Template.h"

namespace engine {

// Templates by resource path, read from the resources folder and kept once read.
class Resources {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // An empty template when there is no such file; a broken file throws SceneError.
    static Template Load(const std::string& path);
    static void ClearCache();
};

}  // namespace engine
