// The language settings file: read; then a language is written into it, which must read
// back, keeping every other setting the file held.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/loc/LanguageSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    const auto file = fuzz::Write("config/settings.json", data, size);
    const engine::LanguageSettings settings(file);
    settings.Read();
    nlohmann::json before;
    bool object = false;
    try {
        before = nlohmann::json::parse(data, data + size);
        object = before.is_object();
    } catch (const std::exception&) {
    }
    if (!settings.Write("Russian")) return 0;
    fuzz::Require(settings.Read() == "Russian", "a written language reads back");
    if (!object) return 0;
    const nlohmann::json after = nlohmann::json::parse(std::ifstream(file));
    for (auto it = before.begin(); it != before.end(); ++it)
        if (it.key() != "language") fuzz::Require(after.contains(it.key()) && after[it.key()] == *it, "other settings are kept");
    return 0;
}
