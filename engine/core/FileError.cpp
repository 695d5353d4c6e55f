/*
 * Builds the one-line what() text of a FileError, such as "a.json at /x: problem", leaving out the
 * " at " part when the pointer is empty.
 */
#include "engine/core/FileError.h"

#include "engine/core/JsonPointer.h"

namespace engine {
namespace {

// One line, whatever names and paths it echoes.
std::string Message(const std::string& file, const std::string& pointer, const std::string& problem) {
    using json_pointer::Printable;
    return Printable(file) + (pointer.empty() ? "" : " at " + Printable(pointer)) + ": " + Printable(problem);
}

}  // namespace

// The base class is initialised first, so Message reads the strings before they are moved.
FileError::FileError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(Message(file, pointer, problem)),
      file_(std::move(file)), pointer_(std::move(pointer)), problem_(std::move(problem)) {}

}  // namespace engine
