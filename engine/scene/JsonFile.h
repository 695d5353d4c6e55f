#pragma once
#include <cstddef>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

// Reads the JSON of scene and template files, with the limits that keep a broken or
// hostile file from taking the program down.
class JsonFile {
public:
    // Larger files are refused before they are read: the biggest scene is far below it.
    static constexpr std::size_t kMaxBytes = 64u << 20;  // 64 MiB
    // Arrays and objects nest no deeper than this.
    static constexpr std::size_t kMaxDepth = 512;

    // Reads and parses a file in time linear in its size; throws SceneError for a missing,
    // oversized or malformed file, a key given twice in one object, or nesting too deep.
    static Json Read(const std::string& path);
    // The same on text in memory; `source` names it in errors. Comments are allowed.
    static Json Parse(const std::string& text, const std::string& source);
};

}  // namespace engine
