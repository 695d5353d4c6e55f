/*
 * Checks a melee press from both sides: the damage to a unit within reach, and the swing, sound
 * and push that come with it.
 */
#include "game/items/MeleeWeapon.h"

#include "ItemsFixture.h"

namespace {

TEST_F(ItemsFixture, TheShovelStrikesAUnitWithinReachOnEveryPress) {
    struct Case {
        float distance;  // from the camera to the unit's surface
        float damage;
        float health;
    };
    // Reach lies between 1.5 and 2.5 m. Damage of 10.9 takes only 10, as the fraction is dropped.
    const Case cases[] = {{1.5f, 10, 90}, {2.5f, 10, 100}, {1.5f, 10.9f, 90}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " m, damage " + std::to_string(c.damage));
        Unit& u = Enemy("E" + std::to_string(n++), {0, 1.6f, c.distance + 0.4f});
        shovel->damage = c.damage;
        Own({shovel}, shovel);
        Frames(1);
        shovel->Action();
        EXPECT_FLOAT_EQ(u.health(), c.health);
        engine.scene().DestroyImmediate(&u.gameObject());
    }
}

TEST_F(ItemsFixture, EveryPressSwingsAndSoundsWithoutWaitingAndPushesABody) {
    engine::GameObject& crate = Make("Crate");
    // The near face is at 1.25 m, within reach.
    crate.transform().SetPosition({0, 1.6f, 1.5f});
    crate.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    Own({shovel}, shovel);
    Frames(1);
    auto& animator = *shovel->gameObject().GetComponent<engine::Animator>();
    shovel->Action();
    EXPECT_TRUE(animator.GetTrigger("Attack"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Strike"));
    shovel->Action();
    // No frame separates these two presses, yet each one sounds, which makes three with the first.
    shovel->Action();
    EXPECT_EQ(Shots(*shovel), 3);
    Frames(2);
    EXPECT_GT(body.velocity().z, 0.0f);  // away from the player
}

}  // namespace
