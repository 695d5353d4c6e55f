#include "engine/core/JsonPointer.h"

namespace engine::json_pointer {

std::string Child(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

std::string Child(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace engine::json_pointer
