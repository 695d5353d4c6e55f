#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A data file that cannot be used: names the file, the place in it (a JSON pointer, empty
// for the whole file) and what is wrong. The parts are kept as they are; the message is one
// line, with control characters in them escaped.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, std::string pointer, std::string problem);
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_, pointer_, problem_;
};

}  // namespace engine
