#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A scene or template file that cannot be used: names the file, the place in it
// (a JSON pointer) and what is wrong. The parts are kept as they are; the message is one
// line, with control characters in them escaped.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string pointer, std::string problem);
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_, pointer_, problem_;
};

}  // namespace engine
