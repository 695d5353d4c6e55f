// The default scene played headless from its ride script, checked the way a player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/GameApp.h"
#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/ui/TextLabel.h"
#include "game/GameTypes.h"
#include "game/player/SimpleCharacterController.h"
#include "game/train/TrainManager.h"
#include "game/world/LocationManager.h"

using namespace engine;

namespace {

class Ride : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string home = ::testing::TempDir() + "train-game-ride-test";
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
        Log::SetEchoToStderr(false);
        RegisterGameTypes();
        Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
        Random::InitState(1);
        StartGameServices(game, ASSETS_DIR);
        game.Service<RunScript>().SetSteps(RunScript::Read(std::string(ASSETS_DIR) + "/scripts/ride.json"));
        game.RegisterScene("Main", [](Scene& s) { SceneLoader::LoadFile(s, std::string(ASSETS_DIR) + "/scenes/Main.json"); });
        game.LoadScene("Main");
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

TEST_F(Ride, TheTrainCarriesThePlayerThroughTheRunToTheFinishLine) {
    LogCapture log;
    game.RunFor(2);
    GameObject* message = game.scene().FindObjectByName("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<TextLabel>()->text(), "No fuel! Throw coal into the firebox.");  // the first start is refused
    EXPECT_FALSE(train->isEngineRunning);

    game.RunFor(8);
    EXPECT_TRUE(train->isEngineRunning);
    EXPECT_TRUE(player->isOnTrain);
    EXPECT_EQ(player->transform().parent(), &train->transform());

    // Every shift moves the world back: the player never gets far from the origin.
    float farthest = 0;
    std::vector<GameObject*> first = world->activeLocations;
    bool finished = game.RunUntil(
        [&] {
            farthest = std::max(farthest, std::abs(player->transform().position().z));
            return log.Contains("Event game_finished reported");
        },
        150);
    ASSERT_TRUE(finished);
    EXPECT_LT(farthest, 110);
    EXPECT_EQ(world->locationCount, 12);
    EXPECT_FALSE(Alive(first.front()));  // old chunks were removed
    EXPECT_LE(static_cast<int>(world->activeLocations.size()), world->locationsToKeep);
    EXPECT_TRUE(log.Contains("Event distance_000800_traveled reported"));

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
