#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/StateMachine.h"

namespace engine {

// Reads animator controller files (docs/animator-format.md). Every problem throws
// ControllerError with the file, the JSON pointer of the bad value and what is wrong.
class ControllerParser {
public:
    // Larger files are refused before they are read: a controller holds a few kilobytes.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;  // 16 MiB

    // Parses the file's JSON (comments allowed, a key given twice or nesting deeper than
    // the scene files allow refused).
    static nlohmann::json ReadFile(const std::string& file);
    // Checks a parsed document and builds its state machine. `source` names it in
    // messages; `path` is the controller's path. State behaviour classes must be registered.
    static std::shared_ptr<const StateMachine> Parse(const nlohmann::json& document, const std::string& source,
                                                     const std::string& path);
};

}  // namespace engine
