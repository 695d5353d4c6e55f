// The default scene played headless through its whole tutorial: the presses, drags and
// shots a new player makes, from the intro panel through the fight at the bridge to the
// finish line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <string>
#include <vector>

#include "DefaultSceneRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiInput.h"
#include "game/GameTypes.h"
#include "game/interaction/SelectionManager.h"
#include "game/items/GameData.h"
#include "game/items/Gun.h"
#include "game/items/ItemHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/SimpleCharacterController.h"
#include "game/train/TrainManager.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialManager.h"
#include "game/units/PlayerUnit.h"
#include "game/units/Unit.h"

using namespace engine;

namespace {

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        apptest::StartDefaultScene(game, "playthrough", 3);
        train = game.scene().FindAnyObjectByType<TrainManager>();
        player = game.scene().FindAnyObjectByType<SimpleCharacterController>();
        selection = game.scene().FindAnyObjectByType<SelectionManager>();
        tutorial = game.scene().FindAnyObjectByType<TutorialManager>();
        arrow = game.scene().FindAnyObjectByType<TutorialArrow>(true);
        holder = game.scene().FindAnyObjectByType<ItemHolder>();
        look = game.scene().FindAnyObjectByType<PlayerController>();
        GameObject* eye = game.scene().FindObjectByName("Main Camera", true);
        ASSERT_TRUE(train && player && selection && tutorial && arrow && holder && look && eye);
        camera = &eye->transform();
    }
    void TearDown() override {
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        Log::SetEchoToStderr(true);
    }

    // From the next frame on.
    InputScript& Keys() { return game.Service<InputSystem>().Script().At(0); }
    void Seconds(float s) { game.RunFor(s); }
    void PressE() {
        Keys().Tap(KeyCode::E);
        Seconds(0.25f);
    }
    // Holds E through a purchase (1 s) and lets go.
    void HoldE() {
        Keys().KeyDown(KeyCode::E).Then(70).KeyUp(KeyCode::E);
        Seconds(1.25f);
    }
    void Click(const char* button) {
        GameObject* g = game.scene().FindObjectByName(button, true);
        ASSERT_NE(g, nullptr) << button;
        ASSERT_TRUE(UiInput::Click(*g->GetComponent<Button>())) << button;
        Seconds(0.1f);
    }
    std::string Held() const { return holder->currentItem ? holder->currentItem->name() : "none"; }
    // Turns the view by drags of a finger across the right half of the screen, as the touch
    // look reads them: 3 degrees per pixel and second, so 20 px a degree at 60 frames a second.
    // Positive yaw turns right, positive pitch looks down.
    void Turn(float yaw, float pitch) {
        const float perDegree = 1 / (3 * game.frameDelta());
        float dx = yaw * perDegree, dy = -pitch * perDegree;
        while (std::abs(dx) > 0.01f || std::abs(dy) > 0.01f) {
            const float sx = std::clamp(dx, -900.0f, 900.0f), sy = std::clamp(dy, -500.0f, 500.0f);
            const Vec2 from{1440 - sx / 2, 540 - sy / 2};
            ++finger;
            Keys().TouchBegin(finger, from).Then().TouchMove(finger, {from.x + sx, from.y + sy}).Then().TouchEnd(finger);
            game.RunFrames(3);
            dx -= sx;
            dy -= sy;
        }
    }
    static float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }
    // The shortest turn from one heading to another, in degrees.
    static float Between(float from, float to) { return std::remainder(to - from, 360.0f); }
    float Yaw() const {
        const Vec3 f = player->transform().forward();
        return Degrees(std::atan2(f.x, f.z));
    }
    // Turns the player to a heading in degrees (0 along the track, 90 to the right).
    void Face(float yaw) {
        Turn(Between(Yaw(), yaw), 0);
        Seconds(0.25f);
    }
    // Where an active object of that name stands.
    Vec3 Where(const char* name) {
        const GameObject* g = game.scene().FindObjectByName(name);
        EXPECT_NE(g, nullptr) << name;
        return g ? g->transform().position() : Vec3{};
    }
    // Turns the view so that the camera looks at a point.
    void AimAt(Vec3 point) {
        const Vec3 d = point - camera->position();
        const float yaw = Degrees(std::atan2(d.x, d.z));
        const float pitch = Degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));
        Turn(Between(Yaw(), yaw), pitch - look->pitch());
    }
    // A short push on the on-screen stick, which the shown game HUD reads instead of the axes.
    void Step(float horizontal) {
        Joystick* stick = game.scene().FindAnyObjectByType<Joystick>();
        ASSERT_NE(stick, nullptr);
        stick->SetValue({horizontal, 0});
        Seconds(0.2f);
        stick->SetValue({0, 0});
        Seconds(0.5f);
    }
    // The nearest living enemy within `range` metres of the player, or none.
    Unit* NearestEnemy(float range) {
        std::vector<Component*> units;
        game.scene().FindObjectsByType(Unit::StaticType(), units);
        Unit* best = nullptr;
        float bestDistance = range;
        for (Component* c : units) {
            auto* unit = static_cast<Unit*>(c);
            if (unit->gameObject().tag() != "Enemy" || unit->IsDead()) continue;
            const float d = glm::length(unit->transform().position() - player->transform().position());
            if (d < bestDistance) best = unit, bestDistance = d;
        }
        return best;
    }
    // Holds the bridge until it is down, as a player would: fires the held revolver at the
    // chest of the nearest enemy until it falls, reloads with the on-screen button when the
    // clip is empty. Returns the enemies shot dead; `closest` is how near they came.
    int Defend(float limit) {
        int dead = 0;
        Ref<Unit> target;
        for (float t = 0; train->cantMove && t < limit; t += 0.1f) {
            auto* gun = holder->currentItem ? holder->currentItem->GetComponent<Gun>() : nullptr;
            if (!gun) return dead;
            if (!target || target->IsDead()) target = Ref<Unit>(NearestEnemy(40));
            if (target) closest = std::min(closest, glm::length(target->transform().position() - player->transform().position()));
            if (gun->currentAmmo == 0 && GameData::revolverAmmo > 0 && !gun->isReloading) {
                Click("ReloadMobileButton");
            } else if (target && gun->currentAmmo > 0) {
                AimAt(target->transform().position() + Vec3{0, 1.2f, 0});
                Click("ShootMobileButton");
                if (target->IsDead()) ++dead;
            } else {
                Seconds(0.1f);
            }
        }
        return dead;
    }
    const TextLabel& Label(const char* name) {
        return *game.scene().FindObjectByName(name, true)->GetComponent<TextLabel>();
    }
    std::string Task() {
        const TextLabel& task = Label("TaskMessage");
        return task.gameObject().activeSelf() ? task.text() : std::string();
    }
    std::string ArrowOn() {
        GameObject* target = arrow->currentTarget();
        return arrow->gameObject().activeSelf() && target ? target->name() : std::string();
    }
    // The events reported so far, in order.
    std::vector<std::string> Events(const LogCapture& log, const std::string& prefix) {
        std::vector<std::string> out;
        const std::string head = "[AnalyticsManager][ReportEvent] Event ", tail = " reported";
        for (const LogEntry& e : log.Entries()) {
            const std::string& m = e.message;
            if (m.rfind(head + prefix, 0) != 0 || m.size() < head.size() + tail.size()) continue;
            out.push_back(m.substr(head.size(), m.size() - head.size() - tail.size()));
        }
        return out;
    }

    Engine game;
    TrainManager* train = nullptr;
    SimpleCharacterController* player = nullptr;
    SelectionManager* selection = nullptr;
    TutorialManager* tutorial = nullptr;
    TutorialArrow* arrow = nullptr;
    ItemHolder* holder = nullptr;
    PlayerController* look = nullptr;
    Transform* camera = nullptr;
    int finger = 0;
    float closest = 1e9f;
};

TEST_F(Playthrough, FollowsTheTutorialFromTheFirstTaskToTheLastAndReachesTheFinish) {
    LogCapture log;
    Seconds(3.25f);  // the intro panel's continue button wakes after 3 s
    Click("MainTask");
    EXPECT_EQ(Held(), "Bag");
    EXPECT_EQ(Task(), "Pick up the coal");
    EXPECT_EQ(ArrowOn(), "Coal");

    PressE();
    EXPECT_EQ(Task(), "");
    Click("DropMobileButton");  // the bag drops it into the firebox
    Seconds(2.5f);
    EXPECT_GT(train->currentFuel, 0);
    EXPECT_EQ(Task(), "Pick up the gold bar");
    EXPECT_EQ(ArrowOn(), "GoldBar");

    Face(-90);  // toward the platform
    PressE();
    Click("DropMobileButton");  // out of the bag, through the station's sales hatch
    Seconds(1);
    EXPECT_EQ(GameData::money, 40);
    Seconds(1.5f);
    EXPECT_EQ(Task(), "Hold the key to buy the revolver at the stall");
    EXPECT_EQ(ArrowOn(), "RevolverForSale");

    Face(-45);  // the gun stall
    HoldE();
    EXPECT_EQ(GameData::money, 15);
    EXPECT_EQ(Held(), "Revolver");  // bought is held, with a full clip
    EXPECT_EQ(Label("AmmoText").text(), "6/0");
    Seconds(2);
    EXPECT_EQ(Task(), "Pick up the revolver cartridges");
    EXPECT_EQ(ArrowOn(), "RevolverAmmo");

    Face(90);  // beside the train on the other side
    PressE();
    EXPECT_EQ(GameData::revolverAmmo, 12);
    EXPECT_EQ(Label("AmmoText").text(), "6/12");
    Seconds(2);
    EXPECT_EQ(Task(), "Hold the key to buy the oil at the stall");
    EXPECT_EQ(ArrowOn(), "OilForSale");

    Face(-90);
    HoldE();
    EXPECT_EQ(GameData::money, 0);
    Seconds(2);
    EXPECT_EQ(Task(), "Throw the oil into the firebox too");

    Face(0);
    Click("BagSlot");  // the bag in hand again to drop the oil
    EXPECT_EQ(Held(), "Bag");
    Click("DropMobileButton");
    Seconds(2.5f);
    EXPECT_EQ(Task(), "Pull the lever to start the engine");
    EXPECT_EQ(ArrowOn(), "StartLever");
    PressE();
    EXPECT_TRUE(train->isEngineRunning);
    GameObject& marker = *game.scene().FindObjectByName("BridgeMarker", true);
    EXPECT_TRUE(marker.activeSelf());

    // The stop trigger before the bridge holds the train; the player steps aside to the wheel.
    ASSERT_TRUE(game.RunUntil([&] { return train->cantMove && train->currentSpeed == 0; }, 30));
    Seconds(1);
    EXPECT_FALSE(marker.activeSelf());  // the bridge's marker goes once the player is there
    EXPECT_EQ(Task(), "Pull the lever to lower the bridge, and hold off the enemies until it is down");
    Step(1);
    PressE();
    EXPECT_TRUE(game.scene().FindObjectByName("BridgeEnemies", true)->activeSelf());
    // The attackers come for the player beside the train: the revolver in hand, the spare
    // cartridges from the rack behind, and every enemy shot down before the bridge is down.
    Click("RevolverSlot");
    EXPECT_EQ(Held(), "Revolver");
    AimAt(Where("SpareAmmo"));
    PressE();
    EXPECT_EQ(GameData::revolverAmmo, 24);
    EXPECT_EQ(Defend(125), 2);
    EXPECT_LT(closest, 3) << "they came for the player";
    EXPECT_EQ(holder->currentItem->GetComponent<Gun>()->currentAmmo + GameData::revolverAmmo, 10) << "20 shots, each a hit";
    EXPECT_FALSE(train->cantMove);
    EXPECT_GT(player->gameObject().GetComponent<PlayerUnit>()->health(), 0);
    EXPECT_FALSE(game.scene().FindObjectByName("DefeatMenu", true)->activeSelf());
    EXPECT_EQ(Task(), "The bridge is down: pull the lever to go on");
    Step(-1);  // back to the middle of the deck
    AimAt(Where("StartLever"));
    PressE();
    EXPECT_TRUE(train->isEngineRunning);
    Seconds(2.5f);
    EXPECT_EQ(Task(), "");  // the tutorial is over
    EXPECT_EQ(tutorial->currentTaskIndex, 11);

    ASSERT_TRUE(game.RunUntil([&] { return !Events(log, "game_finished").empty(); }, 150));
    const std::vector<std::string> tasks = Events(log, "task_");
    EXPECT_EQ(tasks, (std::vector<std::string>{"task_0000_completed", "task_0001_completed", "task_0002_completed",
                                               "task_0003_completed", "task_0004_completed", "task_0005_completed",
                                               "task_0006_completed", "task_0007_completed",
                                               "task_0008_completed", "task_0009_completed",
                                               "task_0010_completed"}));
    const std::vector<std::string> all = Events(log, "");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "game_finished");
    std::vector<std::string> distances;
    for (const std::string& e : all)
        if (e.rfind("distance_", 0) == 0) distances.push_back(e);
    ASSERT_FALSE(distances.empty());
    EXPECT_EQ(distances.front(), "distance_000800_traveled");
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));
    EXPECT_FALSE(log.Contains("exception"));
}

}  // namespace
