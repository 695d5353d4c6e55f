// Language tables: the facility never throws; whatever a table holds is read or logged.
#include <string_view>

#include "engine/loc/LanguageTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto table = engine::LanguageTable::Parse(text, "fuzz.json")) {
        fuzz::Require(!table->name().empty(), "a table that reads has a language name");
        table->Find("Coal");
    }
    const auto file = fuzz::Write("lang/Table.json", data, size);
    engine::LanguageTable::Load(file);
    return 0;
}
