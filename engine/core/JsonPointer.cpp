/*
 * Builds JSON pointers step by step and makes text fit for one-line messages. Child only escapes
 * what the pointer syntax needs; control characters are left to Printable, which Quoted also uses.
 */
#include "engine/core/JsonPointer.h"

namespace engine::json_pointer {

std::string Child(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char ch : key) {
        // The key "a/b~c" becomes "a~1b~0c", so a slash in a key is not taken for a new level.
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

std::string Quoted(std::string_view text) { return "\"" + Printable(text) + "\""; }

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would count as
        // control characters.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte != 0x7f) {
            out += ch;
            continue;
        }
        switch (ch) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xf];
            }
        }
    }
    return out;
}

}  // namespace engine::json_pointer
