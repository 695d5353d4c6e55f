#pragma once
// A scene for the character movement tests: static boxes and one player root carrying
// its capsule collider, the character capsule, the ground detector and the mover,
// driven frame by frame the way the player's controller drives them.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"

namespace charactertest {

using namespace engine;

constexpr float kStep = 0.02f;

class CharacterTestScene : public ::testing::Test {
public:
    CharacterTestScene();

    Scene& scene() { return engine.scene(); }
    // A static box; rotation in Euler degrees.
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, Vec3 rotation = {0, 0, 0});
    // The floor: its top face at height y.
    BoxCollider& Floor(float y = 0);
    // A plane tilted by degrees about the z axis (rising toward +x), through the origin.
    BoxCollider& Slope(float degrees);
    // The player root with its feet at feet: a capsule of height 2 and radius 0.5.
    void Spawn(Vec3 feet);
    // Root position from which the capsule rests on Slope(degrees) above x = 0, lifted by gap.
    static Vec3 OnSlope(float degrees, float gap = 0);

    // One frame: free the capsule, collect what still overlaps, find the ground and move
    // by velocity × kStep; then the engine steps.
    int Frame(Vec3 velocity);
    void Frames(Vec3 velocity, float seconds);
    Vec3 Feet() const { return root->transform().position(); }

    Engine engine;
    GameObject* root = nullptr;
    CapsuleCollider* body = nullptr;
    CharacterCapsule* capsule = nullptr;
    GroundDetector* detector = nullptr;
    CharacterMover* mover = nullptr;

    std::array<Collider*, 5> overlaps{};
    int overlapCount = 0;
    GroundInfo ground;
    bool grounded = false;
    std::array<MoveContact, CharacterMover::kMaxContacts> contacts{};
    int contactCount = 0;
};

// Whether any contact of the last frame touched collider with a normal near normal.
bool HasContact(const CharacterTestScene& s, const Collider& collider, Vec3 normal, float tolerance = 0.05f);

}  // namespace charactertest
