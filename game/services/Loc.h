#pragma once
#include <string>
#include <string_view>

// The game's one road to localized text.
class Loc {
public:
    // The text of the key `lic` in the current language, unchanged (an empty
    // text stays empty); the key itself when the language has no text for it.
    // Nothing is cached, so a language change shows in the next call.
    static std::string LookupValue(const std::string& lic);
    // The same without a copy: a view of the language table's text, or of `lic` itself,
    // valid while `lic` lives and the tables are not loaded again.
    static std::string_view LookupView(std::string_view lic);
};
