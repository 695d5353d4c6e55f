/*
 * Checks where the language choice is stored and how reading and writing it cope with absent,
 * damaged and unusual files. The location is tested by changing the environment; the other tests
 * use files in a TempFolder and, where reports matter, a LogCapture. An absent file is quiet, a
 * damaged one is an error but may be overwritten, and a pipe is refused and left in place.
 */
#include "engine/loc/LanguageSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/engine/loc/ScopedEnv.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

// The optional fields let a case tell a variable with no value from one set to empty text.
struct FolderCase {
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    std::string expected;
};

class LanguageSettingsUserFile : public testing::TestWithParam<FolderCase> {};

TEST_P(LanguageSettingsUserFile, FollowsTheUsersConfigurationFolder) {
    // Both are named locals because they have to last until UserFile has read the environment.
    ScopedEnv xdg("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
    ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(engine::LanguageSettings::UserFile("steam-train"), std::filesystem::path(GetParam().expected));
}

// An absent, empty or relative first value falls back to .config under the home folder. With
// neither value the expected path is empty.
INSTANTIATE_TEST_SUITE_P(
    Environment, LanguageSettingsUserFile,
    testing::Values(FolderCase{"/cfg", "/home/u", "/cfg/steam-train/settings.json"},
                    FolderCase{std::nullopt, "/home/u", "/home/u/.config/steam-train/settings.json"},
                    FolderCase{"", "/home/u", "/home/u/.config/steam-train/settings.json"},
                    // A relative XDG folder is not to be used.
                    FolderCase{"relative/cfg", "/home/u", "/home/u/.config/steam-train/settings.json"},
                    FolderCase{std::nullopt, std::nullopt, ""}));

TEST(LanguageSettings, MissingFileStoresNothingQuietly) {
    TempFolder folder;
    engine::LogCapture log;
    EXPECT_FALSE(engine::LanguageSettings(folder.path() / "settings.json").Read());
    EXPECT_FALSE(engine::LanguageSettings({}).Read());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LanguageSettings, WritesIntoNewFoldersAndReadsBack) {
    TempFolder folder;
    engine::LanguageSettings settings(folder.path() / "a" / "b" / "settings.json");
    ASSERT_TRUE(settings.Write("Russian"));
    EXPECT_EQ(settings.Read(), "Russian");
    // The temporary name beside the final file must not be left behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a" / "b" / "settings.json.tmp"));
}

TEST(LanguageSettings, KeepsTheFilesOtherSettings) {
    TempFolder folder;
    const auto file = folder.Write("settings.json", R"({"volume": 3, "language": "English"})");
    ASSERT_TRUE(engine::LanguageSettings(file).Write("Russian"));
    // Parsing the result keeps the test independent of key order and spacing.
    const auto stored = nlohmann::json::parse(TempFolder::Read(file));
    EXPECT_EQ(stored["volume"], 3);
    EXPECT_EQ(stored["language"], "Russian");
}

class LanguageSettingsCorrupt : public testing::TestWithParam<std::string> {};

TEST_P(LanguageSettingsCorrupt, IsAnErrorNamingTheFileAndCanBeReplaced) {
    TempFolder folder;
    const auto file = folder.Write("settings.json", GetParam());
    engine::LanguageSettings settings(file);
    {
        // The inner block limits the capture to Read, so its single entry cannot come from the
        // Write below.
        engine::LogCapture log;
        EXPECT_FALSE(settings.Read());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(file.string()));
    }
    EXPECT_TRUE(settings.Write("Russian"));
    EXPECT_EQ(settings.Read(), "Russian");
}

// The contents are cut-off JSON, bytes that are no JSON, an array, a language that is a number, a
// number too large for a double, and 65537 spaces. The fifth has a usable language, yet the file
// is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Contents, LanguageSettingsCorrupt,
                         testing::Values(std::string("{\"language\": \"Rus"), std::string("\x01\x02 not json"),
                                         std::string("[1, 2]"), std::string(R"({"language": 1})"),
                                         std::string(R"({"language": "Russian", "volume": 1e400})"),
                                         std::string(64 * 1024 + 1, ' ')));

TEST(LanguageSettings, UnwritableFileIsAnErrorNamingIt) {
    TempFolder folder;
    // A file in the place of the parent folder makes the write fail whatever rights the user has,
    // which permission bits would not do for root.
    folder.Write("blocker", "a file where a folder should be");
    const auto file = folder.path() / "blocker" / "settings.json";
    engine::LogCapture log;
    EXPECT_FALSE(engine::LanguageSettings(file).Write("Russian"));
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_EQ(log.Entries().at(0).level, engine::LogLevel::Error);
}

TEST(LanguageSettings, APipeInPlaceOfTheFileIsRefusedWithoutWaitingAndIsNotReplaced) {
    TempFolder folder;
    const auto file = folder.path() / "settings.json";
    // A plain open for reading would wait for a writer, and none ever comes, so a wrong order of
    // checks would show as a hanging test.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    engine::LanguageSettings settings(file);
    engine::LogCapture log;
    EXPECT_FALSE(settings.Read());
    EXPECT_TRUE(log.Contains("\"" + file.string() + "\" is not a regular file"));
    EXPECT_FALSE(settings.Write("Russian"));
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

}  // namespace
