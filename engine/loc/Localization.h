#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The process-wide localization facility: the language tables, the current
// language and the remembered choice. Problems with its files are logged; the
// facility never throws, so the game runs on and shows keys.
class Localization {
public:
    static constexpr std::string_view kDefaultLanguage = "English";

    // Loads every *.json table in `tablesFolder` and the language stored in
    // `settingsFile` (English when none is stored or the stored one is not
    // supported). An empty settings path remembers nothing. Replaces any
    // earlier state.
    static void Initialize(const std::filesystem::path& tablesFolder, const std::filesystem::path& settingsFile);
    // Back to no tables and the default language.
    static void Shutdown();

    // The text of `key` in the current language, or null when there is none.
    // The pointer stays valid until the next Initialize or Shutdown.
    static const std::string* Translate(std::string_view key);

    static const std::string& CurrentLanguage();
    // Makes the supported language of that name current and remembers it.
    // The name is matched exactly first, then ignoring ASCII case. An
    // unsupported name, or the current language, changes nothing. True when
    // the language changed.
    static bool SetCurrentLanguage(std::string_view name);

    // The names of the loaded tables, in the order of their file names.
    static std::vector<std::string> SupportedLanguages();
};

}  // namespace engine
