#include "engine/core/FileText.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileText Refused(std::string problem) {
    FileText out;
    out.status = FileText::Status::Refused;
    out.problem = std::move(problem);
    return out;
}

std::string Reason(int error) { return std::strerror(error); }

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Not blocking: opening a pipe that nobody writes would wait for ever. What is
    // opened is then checked, so a file swapped for a pipe after a look is caught too.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {};
        return Refused("cannot be opened (" + Reason(error) + ")");
    }
    struct stat info {};
    if (::fstat(d.fd, &info) != 0) return Refused("cannot be read (" + Reason(errno) + ")");
    if (S_ISDIR(info.st_mode)) return Refused("is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return Refused("is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        FileText out = Refused("is larger than " + std::to_string(maxBytes) + " bytes");
        out.size = static_cast<std::uintmax_t>(info.st_size);
        return out;
    }

    FileText out;
    out.status = FileText::Status::Read;
    out.text.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < out.text.size()) {
        const ssize_t n = ::read(d.fd, out.text.data() + done, out.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused("cannot be read (" + Reason(errno) + ")");
        if (n == 0) break;  // shrank while being read
        done += static_cast<size_t>(n);
    }
    out.text.resize(done);  // what was there when it was looked at, at most
    out.size = done;
    return out;
}

}  // namespace engine
