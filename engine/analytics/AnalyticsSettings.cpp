/*
 * Works out where an application's key and event file belong, and reads the key. ForApplication
 * only fills in names and paths; ReadApiKey does the reading anew on each call, from the
 * environment first and the key file second. A faulty key file is logged and gives an empty
 * string, the same result as no key at all.
 */
#include "engine/analytics/AnalyticsSettings.h"

#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"

namespace engine {
namespace {
constexpr const char* kKeyMember = "apiKey";

std::string Trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks only counts as empty.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    // For " ab " first is 1 and last is 2, so two characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

void Fail(const std::filesystem::path& file, const std::string& what) {
    Log::Error("Analytics: key file \"" + file.string() + "\" " + what);
}

// A key file holds one key; anything larger is not one.
constexpr std::uintmax_t kMaxKeyFileBytes = 64 * 1024;

// No message here quotes the file: any of its text may be the key.
std::string ReadKeyFile(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const FileText read = ReadFileText(file, kMaxKeyFileBytes);
    // Having no key file is a normal setup, so nothing is logged.
    if (read.missing()) return {};
    if (!read.read()) {
        Fail(file, read.problem);
        return {};
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it read.
        Fail(file, "is not valid JSON (at byte " + std::to_string(e.byte) + ")");
        return {};
    } catch (const nlohmann::json::exception&) {
        // A number too large for any type; the message would quote the number.
        Fail(file, "is not valid JSON (a number is out of range)");
        return {};
    } catch (const std::exception&) {
        Fail(file, "cannot be read");
        return {};
    }
    if (!root.is_object()) {
        Fail(file, "is not a JSON object");
        return {};
    }
    auto it = root.find(kKeyMember);
    if (it == root.end()) {
        Fail(file, "has no \"apiKey\"");
        return {};
    }
    if (!it->is_string()) {
        Fail(file, "has an \"apiKey\" that is not a string");
        return {};
    }
    // get_ref throws on another type, which the string check above rules out.
    return Trimmed(it->get_ref<const std::string&>());
}
}  // namespace

AnalyticsSettings AnalyticsSettings::ForApplication(std::string_view appFolder, std::string keyVariable) {
    AnalyticsSettings s;
    s.keyVariable = std::move(keyVariable);
    // Without a folder the path stays empty, which ReadKeyFile takes as no key; joining anyway
    // would give a path relative to the working directory.
    if (std::filesystem::path config = UserConfigFolder(); !config.empty())
        s.keyFile = config / appFolder / "analytics.json";
    if (std::filesystem::path state = UserStateFolder(); !state.empty())
        s.sinkFile = state / appFolder / "analytics-events.jsonl";
    return s;
}

std::string AnalyticsSettings::ReadApiKey() const {
    // A variable that is unset, empty or all blanks falls through to the key file.
    if (!keyVariable.empty())
        if (const char* value = std::getenv(keyVariable.c_str()); value && *value) {
            std::string key = Trimmed(value);
            if (!key.empty()) return key;
        }
    return ReadKeyFile(keyFile);
}

}  // namespace engine
