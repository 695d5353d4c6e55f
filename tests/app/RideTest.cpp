// The default scene played headless from its ride script, checked the way a player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "DefaultSceneRun.h"
#include "app/GameApp.h"
#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/ui/TextLabel.h"
#include "game/GameTypes.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/SelectionManager.h"
#include "game/player/SimpleCharacterController.h"
#include "game/train/BridgeLever.h"
#include "game/train/TrainManager.h"
#include "game/units/Ai.h"
#include "game/units/PlayerUnit.h"
#include "game/world/LocationManager.h"

using namespace engine;

namespace {

class Ride : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::StartDefaultScene(game, "ride", 1, "ride.json");
        world = game.scene().FindAnyObjectByType<LocationManager>();
        train = game.scene().FindAnyObjectByType<TrainManager>();
        player = game.scene().FindAnyObjectByType<SimpleCharacterController>();
        ASSERT_TRUE(world && train && player);
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    Engine game;
    LocationManager* world = nullptr;
    TrainManager* train = nullptr;
    SimpleCharacterController* player = nullptr;
};

TEST_F(Ride, CoalIsPickedAndBurntTheTrainStopsAtTheBridgeWhichIsLoweredAndTheRunGoesOnToTheFinish) {
    LogCapture log;
    auto* selection = game.scene().FindAnyObjectByType<SelectionManager>();
    auto* bridge = game.scene().FindAnyObjectByType<BridgeLever>();
    ASSERT_TRUE(selection && bridge);
    auto label = [&](const char* name) -> const TextLabel& {
        return *game.scene().FindObjectByName(name, true)->GetComponent<TextLabel>();
    };

    game.RunFor(1.5f);  // E on the coal in the cabin
    EXPECT_EQ(selection->inventory, std::vector<InteractableObject::Type>{InteractableObject::Type::Coal});
    EXPECT_TRUE(log.Contains("[SelectionManager][AddToInventory][inventory]: Coal"));
    EXPECT_TRUE(log.Contains("Event task_0000_completed reported"));
    EXPECT_EQ(train->currentFuel, 0);

    game.RunFor(1.5f);  // dropped from the bag into the firebox, burnt half a second later
    EXPECT_TRUE(selection->inventory.empty());
    EXPECT_FLOAT_EQ(train->currentFuel, 75);
    EXPECT_TRUE(log.Contains("Event task_0001_completed reported"));

    game.RunFor(2);  // E on the start lever
    EXPECT_TRUE(train->isEngineRunning);
    // The ride leaves out the gold bar's sale: the tutorial waits at its third task.
    EXPECT_FALSE(log.Contains("Event task_0002_completed reported"));
    EXPECT_EQ(player->transform().parent(), &train->transform());

    // The stop trigger before the bridge holds the train.
    ASSERT_TRUE(game.RunUntil([&] { return train->cantMove && train->currentSpeed == 0; }, 20));
    EXPECT_FALSE(train->isEngineRunning);

    game.RunFor(20 - game.clock().unscaledTime);  // stepped aside to the wheel and pushed it
    EXPECT_TRUE(bridge->operating());
    EXPECT_TRUE(game.scene().FindObjectByName("BridgeEnemies", true)->activeSelf());
    EXPECT_TRUE(label("Timer").gameObject().activeSelf());
    EXPECT_EQ(label("Timer").text(), "01:56");  // pushed at 17 s: just under 117 s left

    ASSERT_TRUE(game.RunUntil([&] { return !train->cantMove; }, 125));
    // The bridge's enemies came for the player; back in the middle of the deck he was out of
    // their reach from beside the train.
    const std::vector<Ai*> attackers = game.scene().FindObjectByName("BridgeEnemies", true)->GetComponentsInChildren<Ai>();
    EXPECT_EQ(attackers.size(), 2u);
    for (Ai* ai : attackers) EXPECT_EQ(ai->attackTarget.get(), &player->transform());
    EXPECT_EQ(player->gameObject().GetComponent<PlayerUnit>()->health(), 100);
    EXPECT_FALSE(label("Timer").gameObject().activeSelf());
    EXPECT_FALSE(game.scene().FindObjectByName("Border", true)->activeSelf());
    EXPECT_FALSE(train->isEngineRunning);  // freed, not started

    // Every shift moves the world back: the player never gets far from the origin.
    float farthest = 0;
    std::vector<Ref<GameObject>> first = world->activeLocations;
    bool finished = game.RunUntil(
        [&] {
            farthest = std::max(farthest, std::abs(player->transform().position().z));
            return log.Contains("Event game_finished reported");
        },
        130);
    ASSERT_TRUE(finished);
    EXPECT_LT(farthest, 110);
    EXPECT_EQ(world->locationCount, 12);
    EXPECT_EQ(first.front(), nullptr);  // old chunks were removed
    EXPECT_LE(static_cast<int>(world->activeLocations.size()), world->locationsToKeep);
    EXPECT_TRUE(log.Contains("Event distance_000800_traveled reported"));
    EXPECT_FALSE(log.Contains("exception"));

    game.RunFor(1);
    EXPECT_TRUE(game.scene().FindObjectByName("WinMenu")->activeSelf());
    EXPECT_FALSE(player->enabled());
    game.RunFor(30);
    EXPECT_EQ(world->locationCount, 12);  // nothing after the last town
}

// What a tester does to compare two runs: the same seed and script give the same digest.
TEST(RideDigest, TheSameSeedAndScriptGiveTheSameDigestAndAnotherSeedAnother) {
    const std::string home = ::testing::TempDir() + "train-game-ride-digest-test";
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    Log::SetEchoToStderr(false);
    auto digest = [](const char* seed) {
        std::ostringstream out, err;
        const int code = GameApp::Run({"--headless", "--seconds", "130", "--seed", seed, "--digest", "--script",
                                       std::string(ASSETS_DIR) + "/scripts/ride.json",
                                       std::string(ASSETS_DIR) + "/scenes/Main.json"},
                                      out, err);
        EXPECT_EQ(code, 0) << err.str();
        const std::string text = out.str();
        const size_t at = text.rfind("scene digest ");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    const std::string first = digest("5");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(digest("5"), first);
    EXPECT_NE(digest("6"), first);  // other locations drawn
    Log::SetEchoToStderr(true);
}

}  // namespace
