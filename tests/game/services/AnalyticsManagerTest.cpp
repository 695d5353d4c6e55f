/*
 * Sends events through the game's analytics wrapper and compares two outputs: the log and a file
 * with one JSON object a line. The engine's analytics is shared by the whole process, so it is
 * shut down before and after each test. A test activates it first and starts capturing the log
 * afterwards, which keeps messages from activation out of the counts.
 */
#include "game/services/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

// A made-up key for tests only.
constexpr const char* kTestKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

class AnalyticsManagerTest : public testing::Test {
protected:
    void SetUp() override { engine::Analytics::Shutdown(); }
    void TearDown() override { engine::Analytics::Shutdown(); }

    void Activate(const char* key) {
        engine::AnalyticsConfig config(key);
        config.SetFirstActivationAsUpdate(false);
        engine::Analytics::Activate(config, sink());
    }
    // The folder is a member and is destroyed after TearDown, so analytics is shut down while its
    // folder still exists.
    std::filesystem::path sink() const { return folder.path() / "events.jsonl"; }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        std::istringstream lines(TempFolder::Read(sink()));
        for (std::string line; std::getline(lines, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }

    TempFolder folder;
};

TEST_F(AnalyticsManagerTest, LogsTheEventThenReportsItExactlyOnce) {
    Activate(kTestKey);
    engine::LogCapture log;
    AnalyticsManager::ReportEvent("game_finished");

    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].message, "[AnalyticsManager][ReportEvent] Event game_finished reported");
    // Comparing the whole list also rules out a second copy of the event.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"game_finished"});
}

TEST_F(AnalyticsManagerTest, StillLogsWhenReportingIsOffAndNothingIsSent) {
    // This key is refused, which leaves reporting off for the calls below.
    Activate("not-a-key");
    engine::LogCapture log;
    AnalyticsManager::ReportEvent("task_0010_completed");
    AnalyticsManager::ReportEvent("task_0011_completed");

    EXPECT_EQ(log.Count("[AnalyticsManager][ReportEvent] Event task_0010_completed reported"), 1);
    EXPECT_EQ(log.Count("[AnalyticsManager][ReportEvent] Event task_0011_completed reported"), 1);
    EXPECT_EQ(log.Entries().size(), 2u);  // the one warning came at activation
    // With reporting off the file is not even created, so nothing was written and thrown away
    // later.
    EXPECT_FALSE(std::filesystem::exists(sink()));
}

}  // namespace
