// The default scene played headless with a player's touches and presses: the gold bar sold,
// the revolver bought at the gun stall and its cartridges picked up beside the train, an enemy on the loading dock shot dead with
// reloads between, the shovel taken and swung, and the revolver back with the wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "DefaultSceneRun.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiInput.h"
#include "game/GameTypes.h"
#include "game/hud/Bar.h"
#include "game/items/GameData.h"
#include "game/items/Gun.h"
#include "game/items/ItemHolder.h"
#include "game/player/SimpleCharacterController.h"
#include "game/units/PlayerUnit.h"
#include "game/units/Unit.h"

using namespace engine;

namespace {

class Fight : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        apptest::StartDefaultScene(game, "fight", 3);
        holder = game.scene().FindAnyObjectByType<ItemHolder>();
        player = game.scene().FindAnyObjectByType<SimpleCharacterController>();
        ASSERT_TRUE(holder && player);
    }
    void TearDown() override {
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        Log::SetEchoToStderr(true);
    }

    InputScript& Script() { return game.Service<InputSystem>().Script(); }
    void Click(const char* button) {
        Button* b = game.scene().FindObjectByName(button, true)->GetComponent<Button>();
        ASSERT_TRUE(UiInput::Click(*b)) << button;
        game.RunFor(0.1f);
    }
    void PressE() {
        Script().Tap(KeyCode::E);
        game.RunFor(0.5f);
    }
    // One finger across the right half of the screen, from one x to another (45 degrees per 900 px).
    void Drag(float fromX, float toX) {
        const int finger = ++fingers;
        Script().TouchBegin(finger, {fromX, 540}).Then().TouchMove(finger, {toX, 540}).Then().TouchEnd(finger);
        game.RunFrames(3);
    }
    std::string Held() const { return holder->currentItem ? holder->currentItem->name() : "none"; }
    // One-shots of the clip at `path` that the object's audio source was asked to play.
    static int OneShots(const GameObject& object, const std::string& path) {
        int n = 0;
        for (const AudioRequest& r : object.GetComponent<AudioSource>()->requests())
            n += r.kind == AudioRequest::Kind::PlayOneShot && r.clip.path() == path;
        return n;
    }
    std::string Label(const char* name) {
        return game.scene().FindObjectByName(name, true)->GetComponent<TextLabel>()->text();
    }

    Engine game;
    ItemHolder* holder = nullptr;
    SimpleCharacterController* player = nullptr;
    int fingers = 0;
};

TEST_F(Fight, ABoughtRevolverShootsAnEnemyDeadWithAReloadThenTheShovelAndBack) {
    LogCapture log;
    game.RunFor(3.5f);
    Click("MainTask");  // continue: the game HUD and its on-screen controls show
    EXPECT_EQ(Held(), "Bag");

    // Two drags to the left on the right half of the screen turn the player to the platform:
    // the gold bar from the rack goes through the sales hatch, and a drag back to the right
    // faces the gun stall.
    Drag(1900, 1000);
    Drag(1900, 1000);
    EXPECT_NEAR(player->transform().forward().x, -1.0f, 1e-3f);
    game.RunFor(0.3f);
    PressE();
    Click("DropMobileButton");
    game.RunFor(1);
    EXPECT_EQ(GameData::money, 40);
    Drag(1000, 1900);
    EXPECT_NEAR(player->transform().forward().x, -std::sqrt(0.5f), 1e-3f);
    game.RunFor(0.3f);
    Script().KeyDown(KeyCode::E).Then(70).KeyUp(KeyCode::E);
    game.RunFor(1.25f);
    EXPECT_EQ(GameData::money, 15);
    EXPECT_EQ(Held(), "Revolver");  // owned and held with a full clip
    EXPECT_EQ(Label("AmmoText"), "6/0");

    // Three drags to the right turn the player to the loading dock.
    for (int i = 0; i < 3; ++i) Drag(1000, 1900);
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-3f);
    game.RunFor(0.3f);
    PressE();  // the cartridges beside the train
    EXPECT_EQ(GameData::revolverAmmo, 12);
    EXPECT_EQ(Label("AmmoText"), "6/12");

    Unit* enemy = game.scene().FindObjectByName("Enemy Guard")->GetComponent<Unit>();
    for (int i = 0; i < 6; ++i) Click("ShootMobileButton");
    EXPECT_FLOAT_EQ(enemy->health(), 40.0f);
    EXPECT_EQ(OneShots(*holder->currentItem, "Sfx/Shot"), 6);
    EXPECT_EQ(OneShots(enemy->gameObject(), "Sfx/Hit"), 6);
    EXPECT_TRUE(enemy->gameObject().GetComponentInChildren<Bar>(true)->gameObject().activeSelf());
    Click("ShootMobileButton");  // an empty clip with a reserve: a reload instead
    game.RunFor(1.1f);
    auto* revolver = holder->currentItem->GetComponent<Gun>();
    EXPECT_EQ(revolver->currentAmmo, 6);
    EXPECT_EQ(GameData::revolverAmmo, 6);
    for (int i = 0; i < 3; ++i) Click("ShootMobileButton");
    Click("ReloadMobileButton");  // the reload button tops the clip up
    game.RunFor(1.1f);
    EXPECT_EQ(Label("AmmoText"), "6/3");
    Click("ShootMobileButton");
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(OneShots(enemy->gameObject(), "Sfx/Death"), 1);
    game.RunFor(0.2f);
    Animator& animator = *enemy->gameObject().GetComponent<Animator>();
    EXPECT_TRUE(animator.IsInState("Death1") || animator.IsInState("Death2"));

    Click("ShovelSlot");
    EXPECT_EQ(Held(), "Shovel");
    EXPECT_FALSE(game.scene().FindObjectByName("AmmoUI", true)->activeSelf());
    Click("ShootMobileButton");  // on the phone the shovel strikes through the shoot button
    EXPECT_TRUE(holder->currentItem->GetComponent<Animator>()->IsInState("Strike"));
    Script().Scroll(1);
    game.RunFor(0.1f);
    EXPECT_EQ(Held(), "Revolver");
    EXPECT_EQ(Label("AmmoText"), "5/3");

    const Ref<GameObject> body(&enemy->gameObject());
    game.RunFor(9);
    EXPECT_TRUE(body);  // about 9.5 s after its death
    game.RunFor(1);
    EXPECT_FALSE(body);  // removed 10 s after its death
    EXPECT_FALSE(log.Contains("exception"));
    EXPECT_FLOAT_EQ(player->gameObject().GetComponent<PlayerUnit>()->health(), 100.0f);
}

}  // namespace
