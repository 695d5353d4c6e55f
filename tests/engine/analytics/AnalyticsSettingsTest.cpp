/*
 * Checks where the analytics settings place their files and how the API key is found. The
 * environment variable is consulted first and the JSON key file second; with neither, the key is
 * empty and nothing is logged. A key file that exists but can't be used also gives an empty key,
 * but with an error in the log. The fixture points both sources at test-only places, and each test
 * then fills in the ones it needs.
 */
#include "engine/analytics/AnalyticsSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "tests/engine/loc/ScopedEnv.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

constexpr const char* kVariable = "STEAM_TRAIN_TEST_ANALYTICS_KEY";
// Made-up keys for tests only.
constexpr const char* kEnvKey = "11111111-2222-4333-8444-555555555555";
constexpr const char* kFileKey = "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee";

class AnalyticsSettingsTest : public testing::Test {
protected:
    engine::AnalyticsSettings Settings() const {
        engine::AnalyticsSettings s;
        s.keyVariable = kVariable;
        s.keyFile = folder.path() / "analytics.json";
        return s;
    }

    TempFolder folder;
    // Clears the variable for each test, since a value set outside would win over the key file.
    ScopedEnv variable{kVariable, std::nullopt};
};

TEST_F(AnalyticsSettingsTest, PathsFollowTheUsersFolders) {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    // Without this variable the state path is built from HOME, while the config path takes its own
    // variable as it stands.
    ScopedEnv state("XDG_STATE_HOME", std::nullopt);
    ScopedEnv home("HOME", "/home/u");
    const auto s = engine::AnalyticsSettings::ForApplication("steam-train", kVariable);
    EXPECT_EQ(s.keyVariable, kVariable);
    EXPECT_EQ(s.keyFile, std::filesystem::path("/cfg/steam-train/analytics.json"));
    EXPECT_EQ(s.sinkFile, std::filesystem::path("/home/u/.local/state/steam-train/analytics-events.jsonl"));
}

TEST_F(AnalyticsSettingsTest, TakesTheVariableBeforeTheFile) {
    folder.Write("analytics.json", std::string(R"({"apiKey": ")") + kFileKey + "\"}");
    EXPECT_EQ(Settings().ReadApiKey(), kFileKey);
    {
        // The space and newline around the key must be trimmed off.
        ScopedEnv set(kVariable, std::string(" ") + kEnvKey + "\n");
        EXPECT_EQ(Settings().ReadApiKey(), kEnvKey);
    }
    {
        // A variable of blanks counts as not set, so the file's key is used.
        ScopedEnv blank(kVariable, "  ");
        EXPECT_EQ(Settings().ReadApiKey(), kFileKey);
    }
}

TEST_F(AnalyticsSettingsTest, NoKeyAnywhereIsEmptyAndQuiet) {
    engine::LogCapture log;
    EXPECT_EQ(Settings().ReadApiKey(), "");
    EXPECT_TRUE(log.Entries().empty());
}

class AnalyticsKeyFileBad : public AnalyticsSettingsTest, public testing::WithParamInterface<std::string> {};

TEST_P(AnalyticsKeyFileBad, IsAnErrorNamingTheFileButNotItsContent) {
    const auto file = folder.Write("analytics.json", GetParam());
    engine::LogCapture log;
    EXPECT_EQ(Settings().ReadApiKey(), "");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains(file.string()));
    // These are the opening characters of the keys and of the huge number in the rows below. They
    // catch an error message that quotes the text it failed on.
    EXPECT_FALSE(log.Contains("aaaaaaaa"));
    EXPECT_FALSE(log.Contains("12345678"));
}

// The row with "n" holds a usable apiKey, yet 1e400 is beyond the range of a double (about
// 1.8e308), so the whole file is refused. The last row is one byte over 64 KiB.
INSTANTIATE_TEST_SUITE_P(Contents, AnalyticsKeyFileBad,
                         testing::Values(std::string(R"({"apiKey": aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee})"),
                                         std::string(R"({"apiKey": "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee")"),
                                         std::string(R"(["aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"])"),
                                         std::string(R"({"key": "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"})"),
                                         std::string(R"({"apiKey": 5})"),
                                         // An unquoted key that is a number too large for any type.
                                         std::string(R"({"apiKey": 12345678e12345678})"),
                                         std::string(R"({"apiKey": "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee", "n": 1e400})"),
                                         std::string(64 * 1024 + 1, ' ')));

TEST_F(AnalyticsSettingsTest, APipeInPlaceOfTheKeyFileIsRefusedWithoutWaiting) {
    const auto file = folder.path() / "analytics.json";
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    engine::LogCapture log;
    EXPECT_EQ(Settings().ReadApiKey(), "");
    EXPECT_TRUE(log.Contains("\"" + file.string() + "\" is not a regular file"));
}

}  // namespace
