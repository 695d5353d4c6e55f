#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The window, its drawing context, or a file it reads or writes, failed; the message says
// which and why.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
