/*
 * Both lookups make the same query and fall back to the key only on a null result, not on an empty
 * text.
 */
#include "game/services/Loc.h"

#include "engine/loc/Localization.h"

std::string Loc::LookupValue(const std::string& lic) {
    const std::string* text = engine::Localization::Translate(lic);
    return text ? *text : lic;
}

std::string_view Loc::LookupView(std::string_view lic) {
    const std::string* text = engine::Localization::Translate(lic);
    return text ? std::string_view(*text) : lic;
}
