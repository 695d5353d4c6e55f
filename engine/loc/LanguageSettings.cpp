#include "engine/loc/LanguageSettings.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"

namespace engine {
namespace {
constexpr const char* kLanguageKey = "language";

void Fail(const std::filesystem::path& file, const std::string& what) {
    Log::Error("Localization: settings file \"" + file.string() + "\" " + what);
}

// A settings file holds a few names; anything larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// The file's JSON, or nothing when it is missing. `corrupt` tells a bad file from a missing
// one; `replaceable` whether writing may put a new file in its place (not over a pipe or a device).
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, bool& corrupt, bool& replaceable) {
    corrupt = false;
    replaceable = true;
    const FileText read = ReadFileText(file, kMaxSettingsBytes);
    if (read.missing()) return std::nullopt;
    corrupt = true;
    if (!read.read()) {
        Fail(file, read.problem);
        std::error_code ec;
        replaceable = std::filesystem::is_regular_file(file, ec);
        return std::nullopt;
    }
    try {
        nlohmann::json root = nlohmann::json::parse(read.text);
        if (root.is_object()) {
            corrupt = false;
            return root;
        }
        Fail(file, "is not a JSON object");
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers too large for any type (1e400).
        Fail(file, std::string("is not valid JSON: ") + e.what());
    }
    return std::nullopt;
}
}  // namespace

std::filesystem::path LanguageSettings::UserFile(std::string_view appFolder) {
    std::filesystem::path base = UserConfigFolder();
    if (base.empty()) return {};
    return base / appFolder / "settings.json";
}

std::optional<std::string> LanguageSettings::Read() const {
    if (file_.empty()) return std::nullopt;
    bool corrupt = false, replaceable = true;
    std::optional<nlohmann::json> root = ReadJson(file_, corrupt, replaceable);
    if (!root) return std::nullopt;
    auto it = root->find(kLanguageKey);
    if (it == root->end()) return std::nullopt;
    if (!it->is_string()) {
        Fail(file_, "has a \"language\" that is not a string");
        return std::nullopt;
    }
    return it->get<std::string>();
}

bool LanguageSettings::Write(std::string_view language) const {
    if (file_.empty()) return false;
    bool corrupt = false, replaceable = true;
    nlohmann::json root = ReadJson(file_, corrupt, replaceable).value_or(nlohmann::json::object());
    if (!replaceable) {
        Fail(file_, "is not a regular file; the language is not remembered");
        return false;
    }
    if (corrupt) Log::Warning("Localization: replacing the unreadable settings file \"" + file_.string() + "\"");
    root[kLanguageKey] = std::string(language);

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Fail(file_, "cannot be written: its folder cannot be made (" + ec.message() + ")");
        return false;
    }
    // Write beside it and rename, so a failed write never leaves half a file.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            Fail(file_, "cannot be written");
            return false;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        const std::string reason = ec.message();
        std::filesystem::remove(temp, ec);
        Fail(file_, "cannot be written (" + reason + ")");
        return false;
    }
    return true;
}

}  // namespace engine
