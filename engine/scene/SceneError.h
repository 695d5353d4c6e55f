#pragma once
#include "engine/core/FileError.h"

namespace engine {

// A scene or template file that cannot be used (file, place and problem, as `FileError`).
class SceneError : public FileError {
public:
    using FileError::FileError;
};

}  // namespace engine
