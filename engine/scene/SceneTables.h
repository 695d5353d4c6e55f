#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

// What a file added to the project-wide tables, so that a failed load can take it back.
struct TableAdditions {
    std::vector<int> layers;
    std::vector<std::string> tags;
    void Undo() const;
};

// The "layers" and "tags" tables of a scene file: checked whole, then applied (they are
// project-wide names). Throws SceneError before changing anything.
TableAdditions ApplyTables(const Json& document, const std::string& source);

}  // namespace engine
