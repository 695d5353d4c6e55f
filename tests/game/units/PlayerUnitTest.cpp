/*
 * These tests cover what the player's unit does differently from an ordinary unit when it is hit,
 * dies and is revived. The fixture puts the unit on the player's object and connects it to a
 * health bar and to the damage image of the HUD. Each test then hits it and reads the camera, the
 * image, the menu and the controls. In contrast to an ordinary unit, its bar stays visible, its
 * collider stays on, its body is not removed, and hits on it still count after death.
 */
#include "game/units/PlayerUnit.h"

#include "UnitFixture.h"
#include "engine/ui/Image.h"

namespace {

class PlayerUnitTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        BuildPlay();
        // Holds activation back until SetUp returns, so the components below get their fields and
        // references before they start.
        engine::Scene::ActivationBatch batch(scene());
        engine::GameObject& bar = Object("HealthBar");
        bar.SetActive(true);
        bar.AddComponent<engine::Slider>();
        Field(bar.AddComponent<Bar>(), "slider", "HealthBar");
        damageImage = &Ui("DamageImage", &Object("Hud").transform()).AddComponent<engine::Image>();
        // Starts fully transparent, so an alpha of 1 in the tests can only come from a hit.
        damageImage->SetColor({1, 1, 1, 0});
        hudManager->playerDamageImage = damageImage;
        engine::GameObject& body = player->gameObject();
        body.AddComponent<engine::CapsuleCollider>();
        body.AddComponent<engine::Animator>().SetController(engine::ControllerLibrary::Load("Player"));
        unit = &body.AddComponent<PlayerUnit>();
        Field(*unit, "healthBar", "HealthBar");
    }
    // The local position leaves out movement of the parent, so a difference from rest is the shake
    // alone.
    engine::Vec3 CameraAt() const { return camera->transform().localPosition(); }

    engine::Image* damageImage = nullptr;
    PlayerUnit* unit = nullptr;
};

TEST_F(PlayerUnitTest, AHitFlashesTheDamageImageAndShakesTheCameraBackToRest) {
    Frames(1);
    const engine::Vec3 rest = CameraAt();
    engine::LogCapture log;
    unit->TakeDamage(Damage(20));
    EXPECT_FLOAT_EQ(unit->health(), 80.0f);
    EXPECT_FLOAT_EQ(Object("HealthBar").GetComponent<engine::Slider>()->value(), 80.0f);
    EXPECT_FLOAT_EQ(damageImage->color().a, 1.0f);
    Frames(1);
    EXPECT_GT(glm::length(CameraAt() - rest), 0.0f);
    EXPECT_LT(damageImage->color().a, 1.0f);
    // Outlasts both the shake and the fade. The camera is compared exactly, because the shake must
    // put the resting position back and not merely end near it.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(damageImage->color().a, 0.0f);
    EXPECT_EQ(CameraAt(), rest);
    EXPECT_FALSE(log.Contains("Hit1"));  // no hit animation
    Seconds(4);
    EXPECT_TRUE(Object("HealthBar").activeSelf());  // the 3-second count never hides the player's bar
}

// If a new shake took the camera's current, displaced position as its rest, the camera would drift
// a little with each hit. Three frames at 60 per second are 0.05 s, so each following hit lands
// well inside the 0.2 s of the shake before it.
TEST_F(PlayerUnitTest, HitsDuringARunningShakeLeaveTheCameraAtRest) {
    engine.SetFrameDelta(1.0f / 60);  // several frames into each 0.2 s shake
    Frames(1);
    const engine::Vec3 rest = CameraAt();
    for (int i = 0; i < 4; ++i) {
        unit->TakeDamage(Damage(1));
        Frames(3);  // each new shake starts while the last one runs
    }
    engine.RunFor(0.5f);
    EXPECT_EQ(CameraAt(), rest);
}

TEST_F(PlayerUnitTest, DeathShowsTheDefeatMenuAndSwitchesTheControlsOffOnEveryFurtherHit) {
    int deaths = 0;
    unit->AddUnitDeathListener(this, [&](Unit&) { ++deaths; });
    Frames(1);
    unit->TakeDamage(Damage(100));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Object("DefeatMenu").activeSelf());
    EXPECT_FALSE(playerController->enabled());
    EXPECT_FALSE(itemHolder->enabled());
    // An ordinary unit switches its collider off when it dies; the player's stays on.
    EXPECT_TRUE(unit->gameObject().GetComponent<engine::CapsuleCollider>()->enabled());

    // Switched on again by hand, so that finding it off below proves that the second hit did it.
    playerController->SetEnabled(true);  // (the fixture's movement controller is not set up to run)
    Seconds(1);
    unit->TakeDamage(Damage(5));  // hits go on while dead
    EXPECT_FLOAT_EQ(unit->health(), 0.0f);
    EXPECT_FLOAT_EQ(damageImage->color().a, 1.0f);
    // The death listeners are called again by a hit on the dead player, so a listener must bear
    // more than one call.
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(playerController->enabled());
    // Twelve seconds after the death in all, past the 10 at which an ordinary unit's object is
    // removed.
    Seconds(11);
    EXPECT_FALSE(player->gameObject().IsDestroyed());
}

// Revive does not close the menu: a caller that wants it gone has to hide it itself.
TEST_F(PlayerUnitTest, ReviveRestoresHealthAndControlsButLeavesTheDefeatMenu) {
    Frames(1);
    unit->TakeDamage(Damage(100));
    unit->Revive();
    EXPECT_FLOAT_EQ(unit->health(), 100.0f);
    EXPECT_FLOAT_EQ(Object("HealthBar").GetComponent<engine::Slider>()->value(), 100.0f);
    EXPECT_TRUE(playerController->enabled());
    EXPECT_TRUE(Object("DefeatMenu").activeSelf());
}

}  // namespace
