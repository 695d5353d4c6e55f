/*
 * Builds a table of texts from a JSON file, or gives nothing when the file as a whole is unusable.
 * Load reads the file under a size limit and passes its text to Parse, which checks the structure
 * from the outside in, stops at the first structural fault and only then copies the entries. Find
 * looks texts up in the finished table.
 */
#include "engine/loc/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void Fail(const std::string& source, const std::string& what) {
    Log::Error("Localization: language table \"" + source + "\" " + what);
}
}  // namespace

std::optional<LanguageTable> LanguageTable::Load(const std::filesystem::path& file) {
    const FileText read = ReadFileText(file, kMaxBytes);
    if (read.missing()) {
        Fail(file.string(), "does not exist");
        return std::nullopt;
    }
    if (!read.read()) {
        Fail(file.string(), read.problem);
        return std::nullopt;
    }
    return Parse(read.text, file.string());
}

std::optional<LanguageTable> LanguageTable::Parse(std::string_view text, const std::string& source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers too large for any type (1e400).
        Fail(source, std::string("is not valid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        Fail(source, "is not a JSON object");
        return std::nullopt;
    }
    auto language = root.find("language");
    // The order matters: the end iterator must not be read, and get_ref throws for a value that is
    // not a string.
    if (language == root.end() || !language->is_string() || language->get_ref<const std::string&>().empty()) {
        Fail(source, "has no \"language\" name (a non-empty string)");
        return std::nullopt;
    }
    auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) {
        Fail(source, "has no \"entries\" object");
        return std::nullopt;
    }

    LanguageTable table;
    table.name_ = language->get<std::string>();
    for (const auto& [key, value] : entries->items()) {
        if (!value.is_string()) {
            Fail(source, "entry \"" + key + "\" is not a string; the entry is skipped");
            continue;
        }
        table.entries_.emplace(key, value.get<std::string>());
    }
    return table;
}

// The map's std::less<> lets a string_view be looked up without building a string.
const std::string* LanguageTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    // Points into the map, so it must not outlive the table's entries.
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
