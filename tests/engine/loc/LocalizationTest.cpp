/*
 * Drives Localization through its static functions: Initialize takes a folder of tables and a
 * settings file, Translate looks up keys in the current language, and SetCurrentLanguage switches
 * it and stores the choice. This state belongs to the process and not to an object, so the fixture
 * shuts it down after each test. Calling Initialize again with the same paths plays the part of a
 * second launch. Faulty tables and settings are logged, and English is the language to fall back
 * on.
 */
#include "engine/loc/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

// Blank exists only here, with empty text. It separates empty from missing, and shows that a key
// absent in Russian is not filled in from English.
constexpr const char* kEnglish = R"({"language": "English", "entries": {"Coal": "Coal", "Start": "Start", "Blank": ""}})";
constexpr const char* kRussian = R"({"language": "Russian", "entries": {"Coal": "Уголь", "Start": "Запустить"}})";

class LocalizationTest : public testing::Test {
protected:
    // Only writes the tables. Tests call Init themselves, so they can first change files or open a
    // LogCapture that sees the loading.
    void SetUp() override {
        folder.Write("lang/English.json", kEnglish);
        folder.Write("lang/Russian.json", kRussian);
    }
    // Runs before the folder member is destroyed, so Localization is shut down while its files
    // still exist.
    void TearDown() override { engine::Localization::Shutdown(); }

    void Init() { engine::Localization::Initialize(tables(), settings()); }
    std::filesystem::path tables() const { return folder.path() / "lang"; }
    // SetUp does not make the config folder, so the first stored choice has to create it.
    std::filesystem::path settings() const { return folder.path() / "config" / "settings.json"; }

    // Copies the text, so the result does not hang on a pointer into a table, and turns null into
    // nullopt for easy comparison.
    static std::optional<std::string> Text(std::string_view key) {
        const std::string* text = engine::Localization::Translate(key);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    TempFolder folder;
};

TEST_F(LocalizationTest, StartsInEnglishAndTellsNoTextFromEmptyText) {
    engine::LogCapture log;
    Init();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Text("Coal"), "Coal");
    EXPECT_EQ(Text("Blank"), "");
    EXPECT_EQ(Text("Oil"), std::nullopt);
    EXPECT_EQ(engine::Localization::SupportedLanguages(), (std::vector<std::string>{"English", "Russian"}));
}

TEST_F(LocalizationTest, ChangingLanguageTranslatesTheNextLookupAndIsRememberedAcrossLaunches) {
    Init();
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
    EXPECT_EQ(Text("Coal"), "Уголь");
    EXPECT_EQ(Text("Blank"), std::nullopt);  // Russian has no such entry

    // After this only the settings file can carry the choice over to the next Init.
    engine::Localization::Shutdown();
    Init();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
    EXPECT_EQ(Text("Start"), "Запустить");
}

TEST_F(LocalizationTest, ResolvesANameIgnoringCaseToTheTablesOwnName) {
    Init();
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("russian"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, IgnoresAnUnsupportedNameAndTheCurrentLanguage) {
    Init();
    // English is supported but already current, so false means that nothing changed, not that the
    // name is unknown.
    for (const char* name : {"German", "", "English"}) {
        EXPECT_FALSE(engine::Localization::SetCurrentLanguage(name)) << name;
        EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
        EXPECT_EQ(Text("Coal"), "Coal");
    }
    // Nothing was chosen, so nothing was written.
    EXPECT_FALSE(std::filesystem::exists(settings()));
}

TEST_F(LocalizationTest, MalformedTableIsAnErrorNamingItAndItsLanguageIsUnsupported) {
    // Overwrites the good table from SetUp with one cut off before its entries.
    const auto broken = folder.Write("lang/Russian.json", R"({"language": "Russian", "entries": )");
    engine::LogCapture log;
    Init();
    EXPECT_EQ(log.Count(broken.string()), 1);
    EXPECT_EQ(Text("Coal"), "Coal");
    EXPECT_FALSE(engine::Localization::SetCurrentLanguage("Russian"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, MissingDefaultTableIsAnErrorAndKeysHaveNoText) {
    // English stays the current language by name, though it has no texts, and switching to Russian
    // still works.
    std::filesystem::remove(tables() / "English.json");
    engine::LogCapture log;
    Init();
    EXPECT_TRUE(log.Contains("no language table for English"));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Text("Coal"), std::nullopt);
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
    EXPECT_EQ(Text("Coal"), "Уголь");
}

TEST_F(LocalizationTest, MissingFolderIsAnErrorNamingIt) {
    engine::LogCapture log;
    engine::Localization::Initialize(folder.path() / "nowhere", settings());
    EXPECT_TRUE(log.Contains((folder.path() / "nowhere").string()));
    EXPECT_EQ(Text("Coal"), std::nullopt);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, SecondTableOfTheSameLanguageIsAnErrorAndIsSkipped) {
    // The name sorts after English.json, and the differing text would show if this copy had
    // replaced the first table.
    const auto copy = folder.Write("lang/Z-English.json", R"({"language": "English", "entries": {"Coal": "Other"}})");
    engine::LogCapture log;
    Init();
    EXPECT_EQ(log.Count(copy.string()), 1);
    EXPECT_EQ(Text("Coal"), "Coal");
}

TEST_F(LocalizationTest, CorruptSettingsFileIsAnErrorAndTheDefaultLanguageIsUsed) {
    folder.Write("config/settings.json", "{\"language\": ");
    engine::LogCapture log;
    Init();
    EXPECT_EQ(log.Count(settings().string()), 1);
    EXPECT_EQ(log.Entries().at(0).level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");

    // A new choice repairs the file.
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
    // Initialises again without a Shutdown in between; the stored Russian must now be read from
    // the repaired file.
    Init();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, StoredLanguageThatIsNotSupportedFallsBackToEnglish) {
    folder.Write("config/settings.json", R"({"language": "Klingon"})");
    engine::LogCapture log;
    Init();
    // The unknown name from the file is reported, so the change back to English can be traced.
    EXPECT_TRUE(log.Contains("\"Klingon\""));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, LanguageStillChangesWhenTheChoiceCannotBeStored) {
    folder.Write("blocker", "a file where a folder should be");
    engine::LogCapture log;
    engine::Localization::Initialize(tables(), folder.path() / "blocker" / "settings.json");
    // True tells that the language changed, even though storing it failed; the failure shows only
    // in the log.
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
    EXPECT_EQ(Text("Coal"), "Уголь");
    EXPECT_TRUE(log.Contains((folder.path() / "blocker" / "settings.json").string()));
}

TEST_F(LocalizationTest, WithoutASettingsFileNothingIsRemembered) {
    // With an empty settings path the choice lasts only until the next Initialize, which starts in
    // English again.
    engine::Localization::Initialize(tables(), {});
    EXPECT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
    engine::Localization::Initialize(tables(), {});
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST(LocalizationUninitialised, HasNoTextsAndTheDefaultLanguage) {
    // Brings the shared state to a known point whatever ran before in this process. Translate then
    // has no text to give, while CurrentLanguage still has a name.
    engine::Localization::Shutdown();
    EXPECT_EQ(engine::Localization::Translate("Coal"), nullptr);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

}  // namespace
