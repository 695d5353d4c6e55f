#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The remembered language in a small JSON settings file ({"language": "Russian", ...}).
// Other settings in the same file are kept when the language is written.
class LanguageSettings {
public:
    // An empty path remembers nothing.
    explicit LanguageSettings(std::filesystem::path file) : file_(std::move(file)) {}

    // $XDG_CONFIG_HOME/<appFolder>/settings.json, else ~/.config/<appFolder>/settings.json;
    // empty when neither folder is known.
    static std::filesystem::path UserFile(std::string_view appFolder);

    const std::filesystem::path& file() const { return file_; }

    // The stored language; nothing when none is stored. A corrupt file is logged
    // as an error naming it.
    std::optional<std::string> Read() const;
    // Stores the language. On failure logs an error naming the file and returns false.
    bool Write(std::string_view language) const;

private:
    std::filesystem::path file_;
};

}  // namespace engine
