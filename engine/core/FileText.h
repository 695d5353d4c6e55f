#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The whole text of a small file that a user or the assets provide, read without the
// ways such a file can stall or swamp the program: anything but a regular file (a pipe,
// a device, a folder) is refused before a byte is read, and so is a file over a limit.
struct FileText {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string text;     // when Read
    std::string problem;  // when Refused: "is not a regular file", "is larger than 65536 bytes", ...
    std::uintmax_t size = 0;  // of the regular file that was opened (also when refused for its size)

    bool read() const { return status == Status::Read; }
    bool missing() const { return status == Status::Missing; }
};

FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine
