#include "game/services/Loc.h"

#include "engine/loc/Localization.h"

std::string Loc::LookupValue(const std::string& lic) {
    const std::string* text = engine::Localization::Translate(lic);
    return text ? *text : lic;
}
