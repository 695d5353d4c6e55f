#pragma once
#include "engine/core/FileError.h"

namespace engine {

// An animator controller file that cannot be used (file, place and problem, as `FileError`).
class ControllerError : public FileError {
public:
    using FileError::FileError;
};

}  // namespace engine
