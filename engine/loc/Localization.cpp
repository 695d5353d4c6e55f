/*
 * Holds the loaded language tables and the current choice in one process-wide state, and answers
 * key lookups from the current table. Initialize resets that state, loads the folder's tables and
 * picks the stored language or the default; SetCurrentLanguage switches tables and stores the
 * choice. Before Initialize, after Shutdown or when no table fits, Translate gives null.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/loc/LanguageSettings.h"
#include "engine/loc/LanguageTable.h"

namespace engine {
namespace {
// currentTable points into tables, so it is set only after loading has finished and dropped before
// the tables are cleared; growing the vector could leave it dangling.
struct State {
    std::vector<LanguageTable> tables;
    std::string current{Localization::kDefaultLanguage};
    const LanguageTable* currentTable = nullptr;
    LanguageSettings settings{{}};
};

State& TheState() {
    static State state;
    return state;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folds A to Z only, whatever the locale: "ENGLISH" equals "English", while letters outside
    // ASCII must match byte for byte.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// An exact name goes before a looser match anywhere in the list: with tables "english" and
// "English", asking for "English" gives the second.
const LanguageTable* Resolve(const State& s, std::string_view name) {
    for (const LanguageTable& t : s.tables)
        if (t.name() == name) return &t;
    for (const LanguageTable& t : s.tables)
        if (EqualsIgnoringCase(t.name(), name)) return &t;
    return nullptr;
}

const LanguageTable* FindExact(const State& s, std::string_view name) {
    for (const LanguageTable& t : s.tables)
        if (t.name() == name) return &t;
    return nullptr;
}

std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified; sorting settles which of two files with the same language is
    // kept, and the order of SupportedLanguages.
    std::sort(files.begin(), files.end());
    return files;
}

void LoadTables(State& s, const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("Localization: language folder \"" + folder.string() + "\" is missing");
        return;
    }
    for (const std::filesystem::path& file : TableFiles(folder)) {
        std::optional<LanguageTable> table = LanguageTable::Load(file);
        if (!table) continue;
        if (FindExact(s, table->name())) {
            Log::Error("Localization: language table \"" + file.string() + "\" repeats the language \"" +
                       table->name() + "\"; it is skipped");
            continue;
        }
        s.tables.push_back(std::move(*table));
    }
}

void ChooseStartLanguage(State& s, const std::filesystem::path& folder) {
    s.current = std::string(Localization::kDefaultLanguage);
    if (std::optional<std::string> stored = s.settings.Read()) {
        if (const LanguageTable* t = Resolve(s, *stored)) {
            // Takes the table's own spelling, so the exact lookup below finds it.
            s.current = t->name();
        } else {
            Log::Warning("Localization: the stored language \"" + *stored + "\" in \"" + s.settings.file().string() +
                         "\" is not supported; using " + s.current);
        }
    }
    s.currentTable = FindExact(s, s.current);
    if (!s.currentTable)
        Log::Error("Localization: no language table for " + s.current + " in \"" + folder.string() +
                   "\"; keys are shown as they are");
}
}  // namespace

void Localization::Initialize(const std::filesystem::path& tablesFolder, const std::filesystem::path& settingsFile) {
    // A second call starts afresh instead of adding to the tables already loaded.
    Shutdown();
    State& s = TheState();
    s.settings = LanguageSettings(settingsFile);
    LoadTables(s, tablesFolder);
    ChooseStartLanguage(s, tablesFolder);
}

void Localization::Shutdown() {
    State& s = TheState();
    s.currentTable = nullptr;
    s.tables.clear();
    s.current = std::string(kDefaultLanguage);
    s.settings = LanguageSettings({});
}

const std::string* Localization::Translate(std::string_view key) {
    const LanguageTable* t = TheState().currentTable;
    return t ? t->Find(key) : nullptr;
}

const std::string& Localization::CurrentLanguage() { return TheState().current; }

bool Localization::SetCurrentLanguage(std::string_view name) {
    State& s = TheState();
    const LanguageTable* t = Resolve(s, name);
    if (!t) {
        Log::Warning("Localization: language \"" + std::string(name) + "\" is not supported; the language stays " +
                     s.current);
        return false;
    }
    // False means no change, so it also covers a language that is already current; nothing is
    // written then.
    if (t == s.currentTable) return false;
    s.current = t->name();
    s.currentTable = t;
    // The switch stands whether or not the file could be written.
    s.settings.Write(s.current);
    return true;
}

std::vector<std::string> Localization::SupportedLanguages() {
    std::vector<std::string> names;
    for (const LanguageTable& t : TheState().tables) names.push_back(t.name());
    return names;
}

}  // namespace engine
