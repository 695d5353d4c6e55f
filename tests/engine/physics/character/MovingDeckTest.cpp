#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"

// A character standing on the deck of a carriage that rolls along at 10 units per second,
// its root a child of the carriage, as the player rides the train. The carriage moves in
// its own per-frame call, before the character's, and nothing syncs the physics in between.
namespace charactertest {
namespace {

using namespace engine;

// Rolls its object forward; jumps it back by `shiftBy` in frame `shiftFrame` (the
// floating origin).
class Carriage : public Component {
    ENGINE_TYPE(Carriage)
public:
    float speed = 10;
    int shiftFrame = -1;
    float shiftBy = 100;

protected:
    void Update() override {
        transform().Translate(kForward * (speed * Time::deltaTime()), Space::Self);
        if (Time::frameCount() == shiftFrame) transform().Translate(-kForward * shiftBy, Space::World);
    }
};
ENGINE_DEFINE_TYPE(Carriage, Component) {}

// Walks its root the way the player's controller does: free, detect, then walk or fall.
class Rider : public Component {
    ENGINE_TYPE(Rider)
public:
    Vec3 walk{0, 0, 0};  // in the carriage's frame, units per second
    CharacterCapsule* capsule = nullptr;
    GroundDetector* detector = nullptr;
    CharacterMover* mover = nullptr;
    int framesAirborne = 0;

protected:
    void Update() override {
        const float dt = Time::deltaTime();
        const int overlapCount = capsule->ResolveOverlaps() ? 0 : capsule->CollectOverlaps(overlaps_);
        GroundInfo ground;
        const bool found = detector->DetectGround(ground);
        Vec3 velocity = walk;
        if (found && ground.isOnFloor && verticalSpeed_ < 0.1f) {
            mover->mode = CharacterMover::Mode::Walk;
            verticalSpeed_ = 0;
        } else {
            ++framesAirborne;
            mover->mode = CharacterMover::Mode::Slide;
            verticalSpeed_ = std::max(verticalSpeed_ - 25 * dt, -12.0f);
            velocity += kUp * verticalSpeed_;
        }
        mover->Move(velocity * dt, found, ground, overlapCount, overlaps_, contacts_);
    }

private:
    float verticalSpeed_ = 0;
    std::array<Collider*, 5> overlaps_{};
    std::array<MoveContact, CharacterMover::kMaxContacts> contacts_{};
};
ENGINE_DEFINE_TYPE(Rider, Component) {}

constexpr float kRadius = 0.4f;

class MovingDeck : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetFrameDelta(1.0f / 60.0f);  // frames without a physics step in between
        carriage = &scene().CreateGameObject("Carriage");
        carriage->transform().SetPosition({0, 0, 40});
        roll = &carriage->AddComponent<Carriage>();
        Part("Deck", {0, 0.5f, 0}, {3, 1, 12});
        Part("Front", {0, 2, 5}, {3, 2, 1});  // its face at local z 4.5
        Part("Back", {0, 2, -5}, {3, 2, 1});   // its face at local z -4.5

        player = &scene().CreateGameObject("Player", &carriage->transform());
        player->transform().SetLocalPosition({0, 1.01f, 0});
        player->AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& body = player->AddComponent<CapsuleCollider>();
        body.SetRadius(kRadius);
        body.SetHeight(1.8f);
        body.SetCenter({0, 0.9f, 0});
        auto& capsule = player->AddComponent<CharacterCapsule>();
        capsule.radius = kRadius;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        rider = &player->AddComponent<Rider>();
        rider->capsule = &capsule;
        rider->detector = &player->AddComponent<GroundDetector>();
        rider->mover = &player->AddComponent<CharacterMover>();
    }

    Scene& scene() { return engine.scene(); }
    void Part(const char* name, Vec3 local, Vec3 size) {
        GameObject& g = scene().CreateGameObject(name, &carriage->transform());
        g.transform().SetLocalPosition(local);
        g.AddComponent<BoxCollider>().SetSize(size);
    }
    Vec3 Local() const { return player->transform().localPosition(); }

    Engine engine;
    GameObject* carriage = nullptr;
    GameObject* player = nullptr;
    Carriage* roll = nullptr;
    Rider* rider = nullptr;
};

struct WalkCase {
    const char* name;
    float walk;       // along the carriage, units per second
    float expectedZ;  // where the feet stop on the deck
};

class MovingDeckWalk : public MovingDeck, public ::testing::WithParamInterface<WalkCase> {};

// Against the walls at either end the capsule stops a skin away from the wall, not a
// frame's roll short of it (ahead) nor sunk into it (behind).
TEST_P(MovingDeckWalk, StopsAtTheWallsAtEitherEnd) {
    const WalkCase c = GetParam();
    rider->walk = {0, 0, c.walk};
    engine.RunFrames(150);
    const float skin = rider->mover->skinWidth;
    EXPECT_NEAR(Local().z, c.expectedZ - std::copysign(skin, c.walk), 0.01f);
    EXPECT_NEAR(Local().y, 1 + skin, 0.005f) << "on the deck all the while";
    EXPECT_EQ(rider->framesAirborne, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, MovingDeckWalk,
                         ::testing::Values(WalkCase{"ahead", 5, 4.5f - kRadius}, WalkCase{"behind", -5, -4.5f + kRadius}),
                         [](const auto& param) { return std::string(param.param.name); });

// Standing still it rides along at the same place on the deck, also through the frame
// in which the world shifts back by 100 units under it.
TEST_F(MovingDeck, StandingStillItRidesAlongThroughAWorldShift) {
    roll->shiftFrame = 60;
    engine.RunFrames(120);
    EXPECT_EQ(rider->framesAirborne, 0);
    EXPECT_NEAR(Local().z, 0, 1e-3f);
    EXPECT_NEAR(Local().y, 1 + rider->mover->skinWidth, 0.005f);
    EXPECT_NEAR(carriage->transform().position().z, 40 + 120 * 10.0f / 60.0f - 100, 0.01f);
}

}  // namespace
}  // namespace charactertest
