#include "game/services/ServiceSetup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/loc/Localization.h"
#include "game/services/AnalyticsActivator.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Loc.h"
#include "tests/engine/loc/ScopedEnv.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

// A made-up key for tests only; its groups are distinctive, to find any leak.
constexpr const char* kTestKey = "c0ffee00-1234-4abc-9def-00badc0ffee1";

bool Leaks(const std::string& text) {
    for (const char* part : {kTestKey, "c0ffee00", "00badc0ffee1"})
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// The app's start: services, then the first scene, then two new games. The
// analytics hook is one per process, so this is the one test that runs it.
TEST(ServiceStartup, ActivatesAnalyticsOnceAcrossSceneReloadsAndRemembersTheLanguage) {
    TempFolder home;
    ScopedEnv config("XDG_CONFIG_HOME", (home.path() / "config").string());
    ScopedEnv state("XDG_STATE_HOME", (home.path() / "state").string());
    ScopedEnv key(std::string(kAnalyticsKeyVariable), kTestKey);
    engine::Analytics::Shutdown();
    engine::LogCapture log;

    InitializeServices(ASSETS_DIR);
    AnalyticsActivator::Register();  // the app may make sure again

    engine::Engine engine;
    int builds = 0;
    engine.RegisterScene("Main", [&](engine::Scene& scene) {
        ++builds;
        scene.CreateGameObject("Train");
    });
    // Hooks are run before every load, as an app would before its first scene;
    // only the first run may activate.
    for (int load = 0; load < 3; ++load) {
        engine::RunStartupHooks();
        engine.LoadScene("Main");
        engine.Step();
    }
    engine.RequestLoadScene("Main");
    engine.Step();
    engine::RunStartupHooks();
    EXPECT_EQ(builds, 4);

    EXPECT_TRUE(engine::Analytics::IsReporting());
    EXPECT_EQ(log.Count("Analytics: activated"), 1);
    EXPECT_EQ(log.Count("already activated"), 0);
    ASSERT_NE(engine::Analytics::ActiveConfig(), nullptr);
    EXPECT_EQ(engine::Analytics::ActiveConfig()->firstActivationAsUpdate(), std::optional<bool>(false));

    AnalyticsManager::ReportEvent("game_finished");
    const auto sink = home.path() / "state" / kUserFolderName / "analytics-events.jsonl";
    const std::string events = TempFolder::Read(sink);
    EXPECT_EQ(nlohmann::json::parse(events).at("event"), "game_finished");

    // The shipped tables, with the choice kept in the user's configuration folder.
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Loc::LookupValue("Coal"), "Coal");
    engine::Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(Loc::LookupValue("Coal"), "Уголь");
    InitializeServices(ASSETS_DIR);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
    EXPECT_TRUE(std::filesystem::exists(home.path() / "config" / kUserFolderName / "settings.json"));

    EXPECT_FALSE(Leaks(events));
    for (const auto& entry : log.Entries()) EXPECT_FALSE(Leaks(entry.message)) << entry.message;
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;

    engine::Analytics::Shutdown();
    engine::Localization::Shutdown();
}

}  // namespace
