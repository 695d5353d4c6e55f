#include "engine/scene/JsonFile.h"

#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/FileText.h"
#include "engine/core/JsonPointer.h"
#include "engine/scene/SceneError.h"

namespace engine {
namespace {

using json_pointer::Child;

constexpr std::size_t kMaxDepth = JsonFile::kMaxDepth;

// Builds the document as nlohmann's own DOM reader does, and checks on the way what it
// does not: keys given twice and the depth. Each check looks at the open containers only,
// so parsing stays linear in the file's size (a parser callback would rescan each parent
// at the end of every child).
class CheckedReader {
public:
    CheckedReader(Json& result, const std::string& source) : dom_(result, true), source_(source) {}

    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& text) { return Value() && dom_.number_float(v, text); }
    bool string(std::string& v) { return Value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return Value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return Open(true) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return Open(false) && dom_.start_array(n); }
    bool end_object() {
        stack_.pop_back();
        return dom_.end_object();
    }
    bool end_array() {
        stack_.pop_back();
        return dom_.end_array();
    }
    bool key(std::string& k) {
        Frame& f = stack_.back();
        if (!f.keys.insert(k).second) throw SceneError(source_, Child(Container(), k), "duplicate key " + json_pointer::Quoted(k));
        f.key = k;
        return dom_.key(k);
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        const std::string what = e.what();
        if constexpr (std::is_same_v<Exception, nlohmann::detail::parse_error>) {
            // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..."
            const std::size_t at = what.find("parse error at ");
            throw SceneError(source_, "", "malformed JSON " + (at == std::string::npos ? what : what.substr(at + 12)));
        }
        // A number too large for any type: "[json.exception.out_of_range.406] number overflow parsing '1e400'".
        const std::size_t at = what.find("] ");
        throw SceneError(source_, Reading(), "malformed JSON: " + (at == std::string::npos ? what : what.substr(at + 2)));
    }

private:
    struct Frame {
        bool object;
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t count = 0;  // elements begun, in an array
    };

    bool Value() {
        if (!stack_.empty() && !stack_.back().object) ++stack_.back().count;
        return true;
    }
    bool Open(bool object) {
        // Checked before the element is counted, so that the place names the element itself.
        if (stack_.size() >= kMaxDepth)
            throw SceneError(source_, Reading(), "values nest deeper than " + std::to_string(kMaxDepth) + " levels");
        Value();
        stack_.push_back(Frame{object, {}, {}, 0});
        return true;
    }
    // The pointer of the innermost open container.
    std::string Container() const {
        std::string pointer;
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i)
            pointer = stack_[i].object ? Child(pointer, stack_[i].key) : Child(pointer, stack_[i].count - 1);
        return pointer;
    }
    // The value being read: in an array, the element after those begun.
    std::string Reading() const {
        std::string pointer;
        for (std::size_t i = 0; i < stack_.size(); ++i)
            pointer = stack_[i].object ? Child(pointer, stack_[i].key)
                                       : Child(pointer, i + 1 < stack_.size() ? stack_[i].count - 1 : stack_[i].count);
        return pointer;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const std::string& source_;
    std::vector<Frame> stack_;
};

}  // namespace

Json JsonFile::Read(const std::string& path) {
    // Opened first, then what was opened is checked: a pipe or a device could be read for
    // ever, and a file swapped for one between a look and the opening is caught as well.
    const FileText read = ReadFileText(path, kMaxBytes);
    if (read.missing()) throw SceneError(path, "", "no such file");
    if (!read.read()) {
        if (read.size > kMaxBytes)
            throw SceneError(path, "", "is " + std::to_string(read.size) + " bytes; a scene or template file may hold at most " +
                                           std::to_string(kMaxBytes >> 20) + " MiB");
        throw SceneError(path, "", read.problem);
    }
    return Parse(read.text, path);
}

Json JsonFile::Parse(const std::string& text, const std::string& source) {
    Json result;
    CheckedReader reader(result, source);
    // Comments are allowed; the reader throws for every error, so the result is always whole.
    Json::sax_parse(text, &reader, Json::input_format_t::json, true, true);
    return result;
}

}  // namespace engine
