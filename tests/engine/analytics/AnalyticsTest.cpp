/*
 * Drives the process-wide analytics reporter through activation, reporting and shutdown, then
 * reads the event file back to see what was written. An event is recorded only after an activation
 * with a well-formed key; otherwise it is dropped with a warning that isn't repeated for each
 * event. Since the reporter is shared by all tests in the process, the fixture shuts it down
 * before and after each one. Several tests also search the log or the file for traces of the key.
 */
#include "engine/analytics/Analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

// A made-up key for tests only; each group is distinctive, to find any leak.
constexpr const char* kTestKey = "5ec2e7a1-9b4d-4f3e-8c6a-d1f0e2b3c4a5";

class AnalyticsTest : public testing::Test {
protected:
    // A second activation is ignored while one is in force, so one left over from another test
    // would keep this test's key and file from being used.
    void SetUp() override { engine::Analytics::Shutdown(); }
    // Runs before the folder member is destroyed, so the reporter is shut down while its event
    // file's folder still exists.
    void TearDown() override { engine::Analytics::Shutdown(); }

    // The tests don't create the "state" folder, so reporting has to.
    std::filesystem::path sink() const { return folder.path() / "state" / "events.jsonl"; }

    // Reads the file while the reporter is still active, so an event must have reached the file by
    // the time ReportEvent returns. A malformed line makes parse throw, which fails the test.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::istringstream lines(TempFolder::Read(sink()));
        for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    static engine::AnalyticsConfig Config(std::string key) {
        engine::AnalyticsConfig config(std::move(key));
        config.SetFirstActivationAsUpdate(false);
        return config;
    }

    static int Warnings(const engine::LogCapture& log) {
        int n = 0;
        for (const auto& e : log.Entries()) n += e.level == engine::LogLevel::Warning;
        return n;
    }

    // Looks for the whole key and for any group of at least 8 characters. In kTestKey those are
    // the first group (8) and the last (12); the 4-character groups are skipped because they could
    // match unrelated text by chance.
    static bool LeaksKey(const std::string& text, const std::string& key) {
        if (text.find(key) != std::string::npos) return true;
        std::istringstream groups(key);
        for (std::string group; std::getline(groups, group, '-');)
            if (group.size() >= 8 && text.find(group) != std::string::npos) return true;
        return false;
    }

    static bool LogLeaksKey(const engine::LogCapture& log, const std::string& key) {
        for (const auto& e : log.Entries())
            if (LeaksKey(e.message, key)) return true;
        return false;
    }

    TempFolder folder;
};

TEST_F(AnalyticsTest, ReportsEachEventAsOneJsonLineWithoutTheKey) {
    engine::LogCapture log;
    engine::Analytics::Activate(Config(kTestKey), sink());
    ASSERT_TRUE(engine::Analytics::IsReporting());
    engine::Analytics::ReportEvent("game_finished");
    engine::Analytics::ReportEvent("distance_000800_traveled");

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "game_finished");
    EXPECT_EQ(events[1]["event"], "distance_000800_traveled");
    EXPECT_LT(events[0]["sequence"].get<int>(), events[1]["sequence"].get<int>());
    EXPECT_EQ(Warnings(log), 0);
    EXPECT_FALSE(LeaksKey(TempFolder::Read(sink()), kTestKey));
    EXPECT_FALSE(LogLeaksKey(log, kTestKey));
}

// Each line is read back as JSON with the name as it was reported; a byte that is not
// UTF-8 comes back as U+FFFD, and the record keeps its fields.
TEST_F(AnalyticsTest, AnyEventNameMakesAWellFormedLine) {
    struct Case {
        const char* what;
        std::string name;
        std::string readBack;
    };
    // Each byte that can't be decoded becomes its own U+FFFD, written EF BF BD: the cut sequence
    // E2 82 gives two and the three-byte surrogate gives three. Valid text, control characters
    // included, must come back unchanged.
    const std::vector<Case> cases = {
        {"quote and backslash", "a\"b\\c", "a\"b\\c"},
        {"control characters", "tab\there\nnew\x01", "tab\there\nnew\x01"},
        {"UTF-8", "\xD0\xA3\xE2\x82\xAC\xF0\x9F\x9A\x82", "\xD0\xA3\xE2\x82\xAC\xF0\x9F\x9A\x82"},
        {"a stray byte", "x\xFFy", "x\xEF\xBF\xBDy"},
        {"a cut sequence at the end", "x\xE2\x82", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong form", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    engine::Analytics::Activate(Config(kTestKey), sink());
    for (const Case& c : cases) engine::Analytics::ReportEvent(c.name);
    const auto events = Events();
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(events[i]["event"], cases[i].readBack);
        // Numbering starts at 1 for this activation even if earlier tests in the same process
        // reported events.
        EXPECT_EQ(events[i]["sequence"].get<size_t>(), i + 1);
        // The time itself varies, so only its length is compared: 24 characters, with milliseconds
        // always written.
        EXPECT_EQ(events[i]["time"].get<std::string>().size(), std::string("2024-05-01T12:00:00.123Z").size());
    }
}

TEST_F(AnalyticsTest, KeepsTheOptionsOfTheActivation) {
    engine::Analytics::Activate(Config(kTestKey), sink());
    ASSERT_NE(engine::Analytics::ActiveConfig(), nullptr);
    EXPECT_EQ(engine::Analytics::ActiveConfig()->firstActivationAsUpdate(), std::optional<bool>(false));
}

TEST_F(AnalyticsTest, ActivatesOnlyOncePerProcess) {
    engine::Analytics::Activate(Config(kTestKey), sink());
    engine::LogCapture log;
    // The option is left unset here, so the check below would notice if the second activation
    // replaced the first one's options.
    engine::AnalyticsConfig other("0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    engine::Analytics::Activate(other, folder.path() / "other.jsonl");
    EXPECT_EQ(log.Count("already activated"), 1);
    EXPECT_EQ(engine::Analytics::ActiveConfig()->apiKey(), kTestKey);
    EXPECT_EQ(engine::Analytics::ActiveConfig()->firstActivationAsUpdate(), std::optional<bool>(false));

    engine::Analytics::ReportEvent("game_finished");
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "other.jsonl"));
}

struct BadKey {
    const char* name;
    const char* key;
    const char* warning;
};

class AnalyticsBadKey : public AnalyticsTest, public testing::WithParamInterface<BadKey> {};

TEST_P(AnalyticsBadKey, DisablesReportingWithOneWarningThatHidesTheKey) {
    engine::LogCapture log;
    engine::Analytics::Activate(Config(GetParam().key), sink());
    for (int i = 0; i < 3; ++i) engine::Analytics::ReportEvent("game_finished");

    // A bad key still uses up the activation; only reporting stays off.
    EXPECT_TRUE(engine::Analytics::IsActivated());
    EXPECT_FALSE(engine::Analytics::IsReporting());
    // Counts entries of every level, over the activation and all three events together.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains(GetParam().warning));
    EXPECT_FALSE(std::filesystem::exists(sink()));
    // An empty key has nothing to leak, and a substring search for it would match any text.
    if (*GetParam().key) {
        EXPECT_FALSE(log.Contains(GetParam().key));
    }
}

// The "Words" key is exactly 36 characters long, so a length check alone would let it through. The
// names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnalyticsBadKey,
    testing::Values(BadKey{"Missing", "", "no API key"},
                    BadKey{"Uppercase", "5EC2E7A1-9B4D-4F3E-8C6A-D1F0E2B3C4A5", "not a 36-character"},
                    BadKey{"Short", "5ec2e7a1-9b4d-4f3e-8c6a", "not a 36-character"},
                    BadKey{"Words", "my-secret-analytics-key-do-not-share", "not a 36-character"}),
    [](const testing::TestParamInfo<BadKey>& p) { return p.param.name; });

TEST_F(AnalyticsTest, DropsEventsBeforeActivationWithOneWarning) {
    engine::LogCapture log;
    engine::Analytics::ReportEvent("game_finished");
    engine::Analytics::ReportEvent("game_finished");
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_TRUE(log.Contains("before activation"));

    engine::Analytics::Activate(Config(kTestKey), sink());
    engine::Analytics::ReportEvent("task_0000_completed");
    const auto events = Events();
    // The two early events are lost, not queued until activation.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "task_0000_completed");
}

TEST_F(AnalyticsTest, AppendsToTheEventsOfEarlierRuns) {
    engine::Analytics::Activate(Config(kTestKey), sink());
    engine::Analytics::ReportEvent("game_finished");
    // Shutting down and activating again on the same file stands in for a new run of the game.
    engine::Analytics::Shutdown();
    engine::Analytics::Activate(Config(kTestKey), sink());
    engine::Analytics::ReportEvent("task_0001_completed");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "task_0001_completed");
}

TEST_F(AnalyticsTest, UnopenableEventFileIsOneWarningNamingItAndTheGameGoesOn) {
    const auto blocked = folder.path() / "is-a-folder";
    std::filesystem::create_directories(blocked);
    engine::Analytics::Activate(Config(kTestKey), blocked);
    // Capture begins after the activation, so the warning counted here comes from the events; the
    // second failure must not repeat it.
    engine::LogCapture log;
    engine::Analytics::ReportEvent("game_finished");
    engine::Analytics::ReportEvent("game_finished");
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_TRUE(log.Contains(blocked.string()));
}

TEST_F(AnalyticsTest, EventWithoutANameIsDropped) {
    engine::Analytics::Activate(Config(kTestKey), sink());
    engine::LogCapture log;
    engine::Analytics::ReportEvent("");
    EXPECT_EQ(Warnings(log), 1);
    // The file is created by the first event written, not by the activation, so a dropped event
    // leaves no file.
    EXPECT_FALSE(std::filesystem::exists(sink()));
}

}  // namespace
