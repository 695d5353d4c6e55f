#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The texts of one language by key, read from a JSON file of the form
//   {"language": "English", "entries": {"key": "text", ...}}
class LanguageTable {
public:
    // A larger file is refused unread.
    static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;

    // Reads a table. Problems are logged as errors naming the file; a file that
    // cannot be used at all gives nothing, a bad entry is skipped on its own.
    static std::optional<LanguageTable> Load(const std::filesystem::path& file);
    // The same from text already read; `source` names it in the log.
    static std::optional<LanguageTable> Parse(std::string_view text, const std::string& source);

    const std::string& name() const { return name_; }
    // The text of a key, or null when the table has no entry for it
    // (an empty text is an entry).
    const std::string* Find(std::string_view key) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine
