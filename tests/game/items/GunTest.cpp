/*
 * Drives a gun through Action, the R key and its Reload routine, then reads back clip, reserve,
 * sounds, effects and pose. A press fires while the clip holds cartridges; on an empty one it
 * starts a reload if the reserve has any. The reload waits about a second of scaled time before it
 * moves cartridges from GameData::revolverAmmo to the clip. That reserve is static state outside
 * the gun, so Hold sets it at the start of a test. The last test needs no wired-up player and goes
 * through the scene loader instead.
 */
#include "game/items/Gun.h"

#include "ItemsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/physics/Physics.h"

namespace {

class GunTest : public ItemsFixture {
protected:
    // The bag is owned as well, so a test has something to switch to. The frame lets the holder
    // take up the gun before the first press.
    void Hold(Gun& gun, int reserve) {
        GameData::revolverAmmo = reserve;
        Own({bag, &gun}, &gun);
        Frames(1);
    }
    int Reserve() const { return GameData::revolverAmmo; }
    // The tap is only scripted here; the frame that follows reads it, so a reload has begun by the
    // time this returns.
    void PressR() {
        engine.Service<engine::InputSystem>().Script().Tap(engine::KeyCode::R);
        Frames(1);
    }
};

TEST_F(GunTest, SixPressesFireSixShotsThenAnEmptyClipReloadsOnlyWithAReserve) {
    Hold(*revolver, 0);
    for (int i = 0; i < 6; ++i) revolver->Action();  // one shot per press, however fast
    EXPECT_EQ(revolver->currentAmmo, 0);
    EXPECT_EQ(Shots(*revolver), 6);
    EXPECT_EQ(AmmoText(), "0/0");
    // With clip and reserve both at zero a press does nothing: no reload starts and the sound
    // count stays at six.
    revolver->Action();
    Frames(1);
    EXPECT_FALSE(revolver->isReloading);
    EXPECT_EQ(Shots(*revolver), 6);

    // The same press now reloads instead of firing. The clip lacks 6 but the reserve holds 4, so 4
    // move and the reserve ends at 0.
    GameData::revolverAmmo = 4;
    revolver->Action();
    EXPECT_TRUE(revolver->isReloading);
    Seconds(1);
    EXPECT_EQ(revolver->currentAmmo, 4);
    EXPECT_EQ(Reserve(), 0);
    EXPECT_EQ(AmmoText(), "4/0");
    EXPECT_FALSE(revolver->isReloading);
}

TEST_F(GunTest, AShotDamagesAUnitOrLeavesAnImpactOnWhatItHits) {
    Hold(*revolver, 0);
    Unit& u = Enemy("Enemy", {0, 1.6f, 5});
    Frames(1);
    revolver->Action();
    EXPECT_FLOAT_EQ(u.health(), 90.0f);
    EXPECT_EQ(scene().FindObjectByName("Impact"), nullptr);  // none on a unit
    EXPECT_NE(scene().FindObjectByName("MuzzleFlash"), nullptr);
    Seconds(0.125f);
    EXPECT_EQ(scene().FindObjectByName("MuzzleFlash"), nullptr);  // gone after 0.1 s

    // Removed at once rather than at the end of the frame, so the next shot, fired in this same
    // frame, reaches the wall.
    engine.scene().DestroyImmediate(&u.gameObject());
    revolver->Action();
    engine::GameObject* impact = scene().FindObjectByName("Impact");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().parent(), &Object("Wall").transform());
    // The wall's centre is at z 10.5 and it is 1 deep, so the face towards the camera is at 10.
    EXPECT_NEAR(impact->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(impact->transform().forward(), engine::Vec3(0, 0, -1)), 1.0f, 1e-4f);  // out of the wall

    Object("Wall").transform().SetPosition({0, 1.6f, 150});
    // The shot comes in the same frame as the move, so physics must be told of the wall's new
    // place first. Its near face is then at 149.5.
    engine::Physics::SyncTransforms();
    revolver->Action();  // beyond its 100 m: a miss still spends a cartridge
    EXPECT_EQ(revolver->currentAmmo, 3);
}

TEST_F(GunTest, ShotsPassThroughTriggerAreasAroundTheCamera) {
    Hold(*revolver, 0);
    engine::GameObject& zone = Make("Zone");
    zone.transform().SetPosition({0, 1.6f, 0});
    auto& sphere = zone.AddComponent<engine::SphereCollider>();
    // Reaches to z 3, short of the unit at 5, so the shot starts inside the trigger and has to
    // leave it to do its 10 damage.
    sphere.SetRadius(3);
    sphere.SetIsTrigger(true);
    Unit& u = Enemy("Enemy", {0, 1.6f, 5});
    Frames(1);
    revolver->Action();
    EXPECT_FLOAT_EQ(u.health(), 90.0f);
}

TEST_F(GunTest, ASecondShotInTheFrameOfADeathGoesPastTheDeadUnit) {
    Hold(*revolver, 0);
    // One shot takes 10, so the first one kills.
    Unit& u = Enemy("Enemy", {0, 1.6f, 5}, [](Unit& unit) { unit.maxHealth = 10; });
    Frames(1);
    int deaths = 0;
    u.AddUnitDeathListener(this, [&](Unit&) { ++deaths; });
    revolver->Action();
    // No frame runs between the shots: the death must take effect within the first Action, not at
    // a later update.
    revolver->Action();
    EXPECT_EQ(deaths, 1);
    engine::GameObject* impact = scene().FindObjectByName("Impact");
    ASSERT_NE(impact, nullptr);  // the dead unit's collider is off: the wall behind it is hit
    EXPECT_EQ(impact->transform().parent(), &Object("Wall").transform());
}

TEST_F(GunTest, AReloadMovesWhatTheClipLacksFromTheReserve) {
    struct Case {
        int clip, reserve, clipAfter, reserveAfter;
    };
    // What moves is the smaller of the gap to 6 and the reserve: 2 in the clip with 10 in reserve
    // moves 4, giving 6 and 6, while 0 with 3 moves all 3.
    const Case cases[] = {{0, 3, 3, 0}, {2, 10, 6, 6}, {6, 5, 6, 5}, {1, 0, 1, 0}};
    Hold(*revolver, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clip) + " in the clip, " + std::to_string(c.reserve) + " in reserve");
        revolver->currentAmmo = c.clip;
        GameData::revolverAmmo = c.reserve;
        // Started directly, past the checks of the R key, so that the rows with a full clip or an
        // empty reserve run the routine too.
        revolver->StartRoutine(revolver->Reload());
        Seconds(0.875f);
        EXPECT_EQ(revolver->currentAmmo, c.clip);  // nothing before the reload time
        Seconds(0.25f);
        EXPECT_EQ(revolver->currentAmmo, c.clipAfter);
        EXPECT_EQ(Reserve(), c.reserveAfter);
        EXPECT_FALSE(revolver->isReloading);
        Frames(4);
    }
}

TEST_F(GunTest, ShootingDuringAReloadLosesAndGainsNoCartridge) {
    Hold(*revolver, 10);
    revolver->currentAmmo = 4;
    PressR();
    ASSERT_TRUE(revolver->isReloading);
    // The gun still fires while reloading, and the clip goes from 4 to 2. The gap is taken when
    // the wait ends: one fixed at the start would be 2 and leave 4 in the clip and 8 in reserve.
    revolver->Action();
    revolver->Action();
    Seconds(1);
    EXPECT_EQ(revolver->currentAmmo, 6);
    EXPECT_EQ(Reserve(), 6);  // 10 less the 4 missing after the two shots
}

TEST_F(GunTest, TheRKeyReloadsUnlessPausedEmptyOrAlreadyReloading) {
    Hold(*revolver, 5);
    PressR();  // a full clip does not prevent it: the pose plays, nothing moves
    auto& pose = *revolver->gameObject().GetComponent<GunReload>();
    EXPECT_TRUE(revolver->isReloading);
    EXPECT_TRUE(pose.playing());
    Seconds(1.125f);
    EXPECT_FALSE(pose.playing());
    EXPECT_EQ(Reserve(), 5);
    EXPECT_EQ(revolver->currentAmmo, 6);

    // The reserve still holds 5 here, so the pause alone is what refuses the key.
    settings->isPaused = true;
    PressR();
    EXPECT_FALSE(revolver->isReloading);
    settings->isPaused = false;
    GameData::revolverAmmo = 0;
    PressR();
    EXPECT_FALSE(revolver->isReloading);
}

TEST_F(GunTest, TimeScaleZeroHoldsTheReloadWait) {
    Hold(*revolver, 10);
    revolver->currentAmmo = 0;
    revolver->Action();
    Seconds(0.5f);
    engine::Time::SetTimeScale(0);
    // These three seconds add nothing to the wait. The 0.5 s before them and the 0.625 s after
    // make up the time that ends it.
    Seconds(3);
    EXPECT_EQ(revolver->currentAmmo, 0);
    engine::Time::SetTimeScale(1);
    Seconds(0.625f);
    EXPECT_EQ(revolver->currentAmmo, 6);
}

TEST_F(GunTest, AReloadCutShortBySwitchingAwayClearsTheMarkAtOnce) {
    Hold(*revolver, 10);
    revolver->currentAmmo = 0;
    revolver->Action();
    Frames(2);
    itemHolder->EquipByType(Item::Type::Rifle);  // a new kind of gun is taken into the hand
    EXPECT_EQ(Held(), "Rifle");
    EXPECT_FALSE(revolver->isReloading);
    Seconds(2);
    EXPECT_EQ(revolver->currentAmmo, 0);  // no refill happened
    EXPECT_EQ(Reserve(), 10);
    // The holder refuses to switch while the held gun is marked as reloading, so a mark left over
    // from the cut reload would keep the revolver in hand here.
    Click(*revolver);
    Click(*bag);
    EXPECT_EQ(Held(), "Bag");  // nothing is left refusing switches
}

TEST_F(GunTest, ARunOwnedByAnotherComponentGoesOnWhileTheGunIsHidden) {
    Hold(*revolver, 10);
    revolver->currentAmmo = 2;
    // The routine belongs to the player controller, so hiding the revolver does not stop it. The
    // mark has to stay until the routine itself ends, and 2 plus 4 fills the clip.
    playerController->StartRoutine(revolver->Reload());
    Frames(1);
    itemHolder->EquipByType(Item::Type::Rifle);
    EXPECT_TRUE(revolver->isReloading);
    Seconds(1);
    EXPECT_EQ(revolver->currentAmmo, 6);
    EXPECT_FALSE(revolver->isReloading);
}

TEST_F(GunTest, RecoilAndTheReloadPoseComeBackToTheCapturedPose) {
    Hold(*revolver, 10);
    engine::Transform& model = revolver->transform();
    const engine::Vec3 rest = model.localPosition();
    const engine::Quat restRotation = model.localRotation();
    revolver->Action();
    Frames(1);
    EXPECT_GT(glm::length(model.localPosition() - rest), 0.01f);
    // The second kick begins from a displaced model. Were the rest pose captured again at that
    // point, the gun would drift away from it with quick fire.
    revolver->Action();  // a second kick while the first runs
    PressR();
    Seconds(0.375f);
    EXPECT_GT(glm::length(model.localPosition() - rest), 0.01f);  // mid-pose
    Seconds(1);
    EXPECT_NEAR(glm::length(model.localPosition() - rest), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::fabs(glm::dot(model.localRotation(), restRotation)), 1.0f, 1e-5f);
}

}  // namespace

namespace {

// A scene file that leaves out what a gun needs on every shot is refused when it loads.
TEST_F(GameFixture, GunsInSceneFilesNeedTheirFlashAndImpact) {
    const engine::Json complete = {{"muzzleFlashContainer", "muzzle"},
                                   {"muzzleFlashPrefab", "Effects/MuzzleFlash"},
                                   {"impactEffect", "Effects/Impact"}};
    for (const char* left : {"muzzleFlashContainer", "muzzleFlashPrefab", "impactEffect"}) {
        SCOPED_TRACE(left);
        engine::Json fields = complete;
        fields.erase(left);
        const engine::Json doc = {
            {"objects",
             {{{"name", "Muzzle"}, {"id", "muzzle"}},
              {{"name", "Revolver"}, {"components", {{{"type", "Gun"}, {"fields", fields}}}}}}}};
        try {
            engine::SceneLoader::LoadJson(scene(), doc, "guns.json");
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneError& e) {
            // The revolver is the second object and the gun its first component, which gives the
            // indexes 1 and 0. The error must point at the very field left out.
            EXPECT_EQ(e.pointer(), "/objects/1/components/0/fields/" + std::string(left));
        }
    }
}

}  // namespace
