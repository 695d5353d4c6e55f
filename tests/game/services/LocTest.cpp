/*
 * Checks text lookups by key against a small English and a small Russian table. The localization
 * is static state shared by the whole process, so SetUp writes both files before initializing it
 * from their folder, and TearDown shuts it down before the folder member is destroyed.
 */
#include "game/services/Loc.h"

#include <gtest/gtest.h>

#include "engine/loc/Localization.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

class LocTest : public testing::Test {
protected:
    void SetUp() override {
        // Fuel is present but empty in English and absent in Russian. Both must stay so: the first
        // gives an empty text, the second falls back to the key.
        folder.Write("lang/English.json",
                     R"({"language": "English", "entries": {"Coal": "Lump of coal", "Fuel": ""}})");
        folder.Write("lang/Russian.json", R"({"language": "Russian", "entries": {"Coal": "Уголь"}})");
        engine::Localization::Initialize(folder.path() / "lang", {});
    }
    void TearDown() override { engine::Localization::Shutdown(); }

    TempFolder folder;
};

TEST_F(LocTest, GivesTheTranslationTheEmptyTextOrTheKeyItself) {
    EXPECT_EQ(Loc::LookupValue("Coal"), "Lump of coal");
    EXPECT_EQ(Loc::LookupValue("Fuel"), "");
    EXPECT_EQ(Loc::LookupValue("Oil"), "Oil");
    EXPECT_EQ(Loc::LookupValue(""), "");
}

TEST_F(LocTest, TheViewGivesWhatTheCopyGives) {
    // The named string outlives the comparison, so a view pointing into the key would still be
    // valid there.
    for (const std::string key : {"Coal", "Fuel", "Oil", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Loc::LookupView(key), Loc::LookupValue(key));
    }
    engine::Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(Loc::LookupView("Coal"), "Уголь");
    EXPECT_EQ(Loc::LookupView("Fuel"), "Fuel");
}

TEST_F(LocTest, NextLookupAfterALanguageChangeIsInTheNewLanguage) {
    EXPECT_EQ(Loc::LookupValue("Coal"), "Lump of coal");
    engine::Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(Loc::LookupValue("Coal"), "Уголь");
    EXPECT_EQ(Loc::LookupValue("Fuel"), "Fuel");  // no Russian text: the key
}

TEST(LocWithoutTables, ShowsKeys) {
    // An earlier test may have left tables loaded in this process, so they are dropped first.
    engine::Localization::Shutdown();
    EXPECT_EQ(Loc::LookupValue("notification_no_fuel"), "notification_no_fuel");
}

}  // namespace
