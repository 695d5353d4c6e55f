// The default scene played headless from its defeat script: the player, unarmed at the bridge
// wheel, is killed by the enemies that come; the defeat menu's new game starts the run again,
// and the new run plays.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DefaultSceneRun.h"
#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/player/SimpleCharacterController.h"
#include "game/settings/SettingsManager.h"
#include "game/train/TrainManager.h"
#include "game/units/Ai.h"
#include "game/units/PlayerUnit.h"

using namespace engine;

namespace {

class Defeat : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::StartDefaultScene(game, "defeat", 1, "defeat.json");
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    PlayerUnit& Player() { return *game.scene().FindAnyObjectByType<PlayerUnit>(); }
    TrainManager& Train() { return *game.scene().FindAnyObjectByType<TrainManager>(); }
    GameObject& Object(const char* name) { return *game.scene().FindObjectByName(name, true); }
    // The bridge's enemies that have the player for their target.
    int Attackers() {
        int n = 0;
        for (Ai* ai : Object("BridgeEnemies").GetComponentsInChildren<Ai>())
            n += ai->attackTarget.get() == &Player().transform() ? 1 : 0;
        return n;
    }

    Engine game;
};

TEST_F(Defeat, ThePlayerKilledAtTheBridgeSeesTheDefeatMenuAndANewGameStartsAndPlays) {
    LogCapture log;
    game.RunFor(18);  // the wheel pushed at 17 s, beside the train's edge
    ASSERT_TRUE(Object("BridgeEnemies").activeSelf());
    EXPECT_EQ(Player().health(), 100);
    EXPECT_EQ(Attackers(), 2) << "both enemies noticed the player at once";

    ASSERT_TRUE(game.RunUntil([&] { return Player().IsDead(); }, 25)) << "they came up to the train and struck";
    EXPECT_TRUE(Object("DefeatMenu").activeSelf());
    EXPECT_FALSE(game.scene().FindAnyObjectByType<SimpleCharacterController>()->enabled()) << "controls off";
    EXPECT_TRUE(game.scene().FindAnyObjectByType<SettingsManager>()->isPaused);
    EXPECT_EQ(Attackers(), 0) << "a death inside their detection areas ends their target";
    const GameObject* oldPlayer = &Player().gameObject();

    ASSERT_LT(game.clock().unscaledTime, 44);
    game.RunFor(45.5f - game.clock().unscaledTime);  // the new-game button at 45 s
    ASSERT_NE(&Player().gameObject(), oldPlayer) << "the scene was loaded again";
    EXPECT_EQ(Player().health(), 100);
    EXPECT_FALSE(Object("DefeatMenu").activeSelf());
    EXPECT_FALSE(game.scene().FindAnyObjectByType<SettingsManager>()->isPaused);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Object("BridgeEnemies").activeSelf());

    game.RunFor(6);  // coal picked and burnt, the lever pulled, as in the first run
    EXPECT_TRUE(Train().isEngineRunning);
    game.RunFor(3);
    EXPECT_GT(Train().transform().position().z, 2) << "the new run rolls on";
    EXPECT_EQ(Player().health(), 100);
    EXPECT_FALSE(log.Contains("exception"));
}

}  // namespace
