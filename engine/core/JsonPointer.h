#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json_pointer {

// Places in a JSON document as messages name them: "/objects/0/children/3".
// A key's "~" and "/" are escaped ("~0", "~1").
std::string Child(const std::string& pointer, std::string_view key);
std::string Child(const std::string& pointer, std::size_t index);

// A name from a file, in double quotes, as a message shows it (as Printable).
std::string Quoted(std::string_view text);

// Text from a file or a command line as part of a one-line message: control characters
// are written as escapes ("\n", "\t", "\x1b"), so a name cannot break or forge a line.
std::string Printable(std::string_view text);

}  // namespace engine::json_pointer
