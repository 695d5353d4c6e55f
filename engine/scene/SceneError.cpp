/*
 * Composes what() before the parts are moved into their members; an empty pointer drops the " at "
 * piece.
 */
#include "engine/scene/SceneError.h"

namespace engine {

SceneError::SceneError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(file + (pointer.empty() ? "" : " at " + pointer) + ": " + problem),
      file_(std::move(file)), pointer_(std::move(pointer)), problem_(std::move(problem)) {}

}  // namespace engine
