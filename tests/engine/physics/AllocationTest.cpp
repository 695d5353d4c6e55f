/*
 * Runs physics work between two readings of a running allocation counter and requires the
 * difference to be zero. Setup and warm-up steps come first, so that storage which grows on first
 * use has grown before the first reading. Whatever runs between the readings is counted, handlers
 * and queries included, so object creation and gtest assertions stay outside the measured stretch.
 * The three scenes cover a busy world with queries, colliders switched on and off, and a character
 * walking on a moving floor.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsTestScene.h"
#include "AllocationCount.h"
#include "engine/core/Declare.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"

namespace physicstest {
namespace {

// Counts contact calls without allocating.
class ContactCounter : public Component {
    ENGINE_TYPE(ContactCounter)
public:
    // Trigger and collision calls share the two counts. Plain integers keep the handlers from
    // adding to the number being measured.
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionExit(const Collision&) override { ++exits; }
};
ENGINE_DEFINE_TYPE(ContactCounter, Component) {}

// The visitor's cycle of 20 frames and the world shift's cycle of 50 both divide 200, so the
// measured frames 200 to 399 repeat the schedule that the warm-up went through.
TEST(Allocation, StepsAndQueriesAllocateNothingOnceWarm) {
    PhysicsTestScene s;
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    auto& zone = s.Box("zone", {10, 1, 0}, {2, 2, 2}, true);
    auto& counter = zone.gameObject().AddComponent<ContactCounter>();
    for (int i = 0; i < 6; ++i) {
        // The balls start at x from -3 to 2 and at heights from 1 to 3.5, so they reach the floor
        // in different steps.
        auto& ball = s.Sphere("ball", {static_cast<float>(i) - 3, 1 + i * 0.5f, 0}, 0.4f);
        s.Body(ball.gameObject());
        ball.gameObject().AddComponent<ContactCounter>();
    }
    GameObject& crate = s.Object("crate", {0, 3, 3});
    s.Body(crate);
    crate.AddComponent<BoxCollider>();
    // The child's sphere joins the crate's box on one body, so the scene also has a moving body
    // with more than one collider.
    GameObject& handle = s.scene().CreateGameObject("handle", &crate.transform());
    handle.transform().SetLocalPosition({0, 0.8f, 0});
    handle.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& visitor = s.Sphere("visitor", {0, 1, 0}, 0.5f);
    s.Body(visitor.gameObject(), true);
    auto& train = s.Box("train", {0, 1, -5}, {2, 2, 6});
    s.Body(train.gameObject(), true);

    std::array<Collider*, 5> colliders{};
    std::array<OverlapHit, 5> overlaps{};
    const Collider* ignore[] = {&visitor};
    PhysicsWorld& world = s.world();
    // The visitor is placed relative to the zone because the shift moves the zone too. A fixed
    // point would miss it after two shifts: the offset is then 2 in z, while half the zone's depth
    // plus the visitor's radius reaches only 1.5.
    auto frame = [&](int i) {
        // The visitor goes in and out of the zone; the train rolls on; the world shifts back.
        visitor.transform().SetPosition(zone.transform().position() + Vec3(i % 20 < 10 ? 0.0f : -10.0f, 0, 0));
        train.transform().Translate({0, 0, 0.1f}, Space::World);
        if (i % 50 == 49)
            for (Transform* root : s.scene().roots()) root->Translate({0, 0, -1}, Space::World);
        world.Step(0.02f);
        world.SyncTransforms();
        RaycastHit hit;
        Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, hit);
        Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit, 10);
        Physics::CapsuleCast({0, 1, 0}, {0, 2, 0}, 0.5f, {1, 0, 0}, hit, 5, Physics::kAllLayers,
                             QueryTriggerInteraction::UseGlobal, ignore);
        Physics::OverlapSphere({0, 0.5f, 0}, 2, colliders);
        Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 1, overlaps, Physics::kAllLayers,
                                QueryTriggerInteraction::Collide, ignore);
    };
    for (int i = 0; i < 200; ++i) frame(i);
    // Bullet's memory goes through operator new, so the count below covers it.
    EXPECT_GT(BulletMemory::heapBlocks(), 0u);
    const long before = alloccount::Allocations();
    for (int i = 200; i < 400; ++i) frame(i);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    // The visitor enters once in every 20 frames, which makes 20 visits in 400 frames. The ten
    // from the warm-up alone would not pass, so contacts must also have changed while allocations
    // were counted.
    EXPECT_GT(counter.enters, 10) << "contacts did come and go meanwhile";
    EXPECT_GT(counter.exits, 10);
}

// A group that a file made inactive is switched on for the first time, then off and on;
// so is a collider of a body that is already in the world.
TEST(Allocation, SwitchingCollidersOnAndOffAllocatesNothing) {
    PhysicsTestScene s;
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& cart = s.Object("cart", {0, 1, 0});
    s.Body(cart, true);
    cart.AddComponent<BoxCollider>();
    GameObject* group;
    GameObject* load;
    {
        Scene::ActivationBatch batch(s.scene());
        group = &s.scene().CreateGameObject("group");
        group->SetActive(false);
        for (int i = 0; i < 8; ++i) {
            // Parts 0, 3 and 6 become triggers and the other five stay solid, so both sorts are
            // switched. Their x runs from -12 to 9 in gaps of 3, which keeps them apart.
            GameObject& g = s.scene().CreateGameObject("part", &group->transform());
            g.transform().SetPosition({static_cast<float>(i) * 3 - 12, 1, 6});
            g.AddComponent<BoxCollider>().SetIsTrigger(i % 3 == 0);
        }
        load = &s.scene().CreateGameObject("load", &cart.transform());
        load->SetActive(false);
        load->AddComponent<SphereCollider>();
    }
    s.Steps(5);
    // Taken while the group and the load are still off. Switching both on adds eight boxes and one
    // sphere, hence the 9 below.
    const int before = s.world().colliderCount();

    load->SetActive(true);  // a body's list of parts may grow the first time
    const long allocations = alloccount::Allocations();
    group->SetActive(true);
    EXPECT_EQ(alloccount::Allocations() - allocations, 0) << "switched on the first time";
    EXPECT_EQ(s.world().colliderCount(), before + 9);
    EXPECT_EQ(load->GetComponent<SphereCollider>()->attachedRigidbody(), cart.GetComponent<Rigidbody>());
    s.Steps(5);

    const long again = alloccount::Allocations();
    // The step between off and on makes the world run without these colliders, so each round
    // covers a removal and a return instead of two switches that could cancel out.
    for (int i = 0; i < 3; ++i) {
        group->SetActive(false);
        load->SetActive(false);
        s.Steps(1);
        group->SetActive(true);
        load->SetActive(true);
        s.Steps(1);
    }
    EXPECT_EQ(alloccount::Allocations() - again, 0) << "switched off and on";
    EXPECT_EQ(s.world().colliderCount(), before + 9);
}

// The player's frame: free the capsule, find the ground, walk; against a wall, up a
// step and down again, on a floor that rolls along under it.
TEST(Allocation, ACharacterFrameAllocatesNothingOnceWarm) {
    PhysicsTestScene s;
    GameObject& deck = s.Object("deck", {0, 0, 0});
    // Part 0 is the floor with its top at y = 0, part 1 a wall whose near face is at x = 2.5, and
    // part 2 a step 0.2 high around x = -1.
    for (int i = 0; i < 3; ++i) {
        GameObject& part = s.scene().CreateGameObject("part", &deck.transform());
        part.transform().SetLocalPosition(i == 0 ? Vec3(0, -0.5f, 0) : i == 1 ? Vec3(3, 1, 0) : Vec3(-1, 0.1f, 0));
        part.AddComponent<BoxCollider>().SetSize(i == 0 ? Vec3(20, 1, 20) : i == 1 ? Vec3(1, 2, 20) : Vec3(0.4f, 0.2f, 20));
    }
    // As a child of the deck the player is carried along when the deck is translated.
    GameObject& player = s.scene().CreateGameObject("player", &deck.transform());
    s.Body(player, true);
    player.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    auto& capsule = player.AddComponent<CharacterCapsule>();
    auto& detector = player.AddComponent<GroundDetector>();
    auto& mover = player.AddComponent<CharacterMover>();
    std::array<Collider*, 5> overlaps{};
    std::array<MoveContact, CharacterMover::kMaxContacts> contacts{};
    auto frame = [&](int i) {
        deck.transform().Translate({0, 0, 0.1f}, Space::World);
        // Overlaps are collected only if resolving them failed. Otherwise the count is 0, which
        // tells Move to disregard what an earlier frame left in the array.
        const int overlapCount = capsule.ResolveOverlaps() ? 0 : capsule.CollectOverlaps(overlaps);
        GroundInfo ground;
        const bool found = detector.DetectGround(ground);
        // At 4 units per second a frame covers 0.08, so 50 frames ask for 4 units: enough to meet
        // the wall first and then to get back past the step. The cycles of 100 and 40 frames both
        // fit into 200, so the measured half repeats the warm-up's input.
        const float x = i % 100 < 50 ? 4.0f : -4.0f;  // into the wall, then back over the step
        mover.Move(Vec3(x, 0, i % 40 < 20 ? 2.0f : -2.0f) * 0.02f, found, ground, overlapCount, overlaps, contacts);
        s.world().Step(0.02f);
    };
    for (int i = 0; i < 200; ++i) frame(i);
    const long before = alloccount::Allocations();
    for (int i = 200; i < 400; ++i) frame(i);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
}

}  // namespace
}  // namespace physicstest
