#include "engine/physics/character/CharacterCapsule.h"

#include <gtest/gtest.h>

#include "CharacterTestScene.h"

namespace charactertest {
namespace {

class CharacterCapsuleTest : public CharacterTestScene {};

TEST_F(CharacterCapsuleTest, AnOverlappedBoxIsReportedUntilTheCapsuleIsPushedOut) {
    // The box's face at x = 0.3 cuts 0.2 into the capsule's side.
    BoxCollider& box = Box("Crate", {0.8f, 1, 0}, {1, 1, 1});
    Spawn({0, 0.5f, 0});

    std::array<Collider*, 5> found{};
    ASSERT_EQ(capsule->CollectOverlaps(found), 1);
    EXPECT_EQ(found[0], &box);

    EXPECT_TRUE(capsule->ResolveOverlaps());
    EXPECT_NEAR(Feet().x, -0.2f, 0.01f);  // straight out of the face
    EXPECT_NEAR(Feet().y, 0.5f, 0.01f);
    EXPECT_EQ(capsule->CollectOverlaps(found), 0);
    EXPECT_TRUE(capsule->ResolveOverlaps());  // nothing left to do
}

TEST_F(CharacterCapsuleTest, RestingOnTheFloorIsNoOverlap) {
    Floor();
    Spawn({0, 0, 0});
    std::array<Collider*, 5> found{};
    EXPECT_TRUE(capsule->ResolveOverlaps());
    EXPECT_EQ(capsule->CollectOverlaps(found), 0);
    EXPECT_EQ(Feet(), Vec3(0, 0, 0));
}

// Between two walls closer than its width the capsule cannot get free; it stays
// between them and both are reported.
TEST_F(CharacterCapsuleTest, SqueezedBetweenWallsItReportsBothAndFails) {
    BoxCollider& left = Box("Left", {-0.9f, 1, 0}, {1, 4, 4});  // face at -0.4
    BoxCollider& right = Box("Right", {0.9f, 1, 0}, {1, 4, 4});  // face at 0.4
    Spawn({0, 0, 0});
    EXPECT_FALSE(capsule->ResolveOverlaps());
    EXPECT_NEAR(Feet().x, 0, 0.05f);

    std::array<Collider*, 5> found{};
    ASSERT_EQ(capsule->CollectOverlaps(found), 2);
    EXPECT_EQ(found[0], &left);
    EXPECT_EQ(found[1], &right);
    std::array<Collider*, 1> one{};
    EXPECT_EQ(capsule->CollectOverlaps(one), 1);  // never more than the array holds
}

TEST_F(CharacterCapsuleTest, ACapsuleSunkIntoTheFloorAndAWallIsPushedOutOfBoth) {
    Floor();
    Box("Wall", {1, 1, 0}, {1, 4, 4});  // face at x = 0.5
    Spawn({0.2f, -0.1f, 0});
    EXPECT_TRUE(capsule->ResolveOverlaps());
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

}  // namespace
}  // namespace charactertest
