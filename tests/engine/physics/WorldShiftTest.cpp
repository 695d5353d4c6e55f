/*
 * Builds a small world of a chunk with ground and shop, a train, a player and a crate, then
 * translates some or all of it and checks what physics reports. The fixture lets the scene settle
 * and empties the journal, so each test sees just the events its own steps cause. Downward rays
 * show where colliders are, the journal shows contact changes, and the crate's body shows whether
 * a shift disturbs rest or velocity.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace physicstest {
namespace {

// The floating origin moves every chunk, the train and the player back along z in one
// frame by setting transforms; nothing in the physics world may stay behind.
class WorldShift : public ::testing::Test, public PhysicsTestScene {
protected:
    void SetUp() override {
        chunk = &Object("chunk", {0, 0, 0});
        GameObject& ground = scene().CreateGameObject("ground", &chunk->transform());
        // Half the thickness below zero puts the top face at y = 0; the length of 100 centred on
        // 50 covers z from 0 to 100.
        ground.transform().SetLocalPosition({0, -0.5f, 50});
        ground.AddComponent<BoxCollider>().SetSize({20, 1, 100});
        Log(ground);
        GameObject& shop = scene().CreateGameObject("shop", &chunk->transform());
        shop.transform().SetLocalPosition({5, 1, 60});
        shop.AddComponent<BoxCollider>().SetSize({4, 2, 4});
        shop.GetComponent<BoxCollider>()->SetIsTrigger(true);
        Log(shop);

        train = &Object("train", {0, 1, 60});
        Body(*train, true);
        train->AddComponent<BoxCollider>().SetSize({2, 2, 6});

        player = &Object("player", {5, 1, 60});  // inside the shop
        Body(*player, true);
        player->AddComponent<CapsuleCollider>();
        Log(*player);

        crate = &Box("crate", {-5, 0.5f, 60}, {1, 1, 1}).gameObject();
        crateBody = &Body(*crate);
        Log(*crate);
        Steps(150);  // the crate settles and falls asleep
        journal.clear();
    }

    void ShiftBack(float by) {
        // Ground and shop are children of the chunk and move with it; listing them here too would
        // shift them twice.
        for (GameObject* g : {chunk, train, player, crate}) g->transform().Translate({0, 0, -by}, Space::World);
    }

    static bool HitAt(Vec3 origin, Collider* expected) {
        RaycastHit hit;
        // The shop is a trigger, so the query must include triggers. A miss and a hit on some
        // other collider both give false.
        return Physics::Raycast(origin, {0, -1, 0}, 10, hit, Physics::kAllLayers,
                                QueryTriggerInteraction::Collide) &&
               hit.collider == expected;
    }

    GameObject* chunk = nullptr;
    GameObject* train = nullptr;
    GameObject* player = nullptr;
    GameObject* crate = nullptr;
    Rigidbody* crateBody = nullptr;
};

TEST_F(WorldShift, EverythingMovesAlongAndNoContactChanges) {
    ASSERT_TRUE(crateBody->IsSleeping());
    Collider* ground = scene().FindObjectByName("ground")->GetComponent<Collider>();
    Collider* shop = scene().FindObjectByName("shop")->GetComponent<Collider>();
    Collider* trainBox = train->GetComponent<Collider>();
    Collider* crateBox = crate->GetComponent<Collider>();
    ASSERT_TRUE(HitAt({-8, 5, 60}, ground));

    ShiftBack(100);
    Steps(1);
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    for (float z : {-40.0f, -70.0f}) EXPECT_TRUE(HitAt({-8, 5, z}, ground)) << "ground at " << z;
    EXPECT_FALSE(HitAt({-8, 5, 60}, ground)) << "nothing left at the old place";
    EXPECT_TRUE(HitAt({0, 5, -40}, trainBox));
    // x = 6.5 is inside the shop, which spans 3 to 7, but beside the player standing at x = 5.
    EXPECT_TRUE(HitAt({6.5f, 5, -40}, shop));
    EXPECT_TRUE(HitAt({-5, 5, -40}, crateBox));

    Steps(50);
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_NEAR(crate->transform().position().z, -40, 1e-3f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "still resting on the ground";
    EXPECT_LT(glm::length(crateBody->velocity()), 0.05f);
}

TEST_F(WorldShift, AMovingBodyKeepsItsVelocity) {
    crateBody->SetUseGravity(false);
    // Lifted clear of the ground and without gravity, the crate has no friction or fall to alter
    // its speed.
    crate->transform().SetPosition({-5, 3, 60});
    crateBody->SetVelocity({0, 0, 2});
    Steps(1);
    ShiftBack(100);
    Steps(1);
    EXPECT_NEAR(crateBody->velocity().z, 2, 1e-4f);
    // One step of 0.02 on each side of the shift adds 2 * 0.04 = 0.08, so z ends near -39.92.
    EXPECT_NEAR(crate->transform().position().z, 60 + 2 * 0.04f - 100, 1e-3f);
}

TEST_F(WorldShift, ShiftingOnlyOnePartLetsContactsEnd) {
    // The player alone jumps back: it has left the shop.
    player->transform().Translate({0, 0, -100}, Space::World);
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"shop: trigger exit player", "player: trigger exit shop"}));
}

}  // namespace
}  // namespace physicstest
