/*
 * Extends the world fixture so that the player stands, falls and collides for real, and gives
 * tests short helpers to place boxes, run ticks and read the result. SetUp adds the body parts to
 * the player first, links them into the controller next and enables it last, then runs two frames.
 * Tests then place the player, call Settle() and read Grounded() and Rise().
 */
#pragma once
// The world fixture with a real player body: capsule, ground detector, mover and a
// kinematic body, on a floor, with a joystick; frames of 1/64 s.
#include "../WorldFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"

class PlayerFixture : public WorldFixture {
protected:
    // A power of two is exact in binary, so 64 ticks add up to exactly one second and expected
    // speeds can be compared closely.
    static constexpr float kTick = 1.0f / 64;

    void SetUp() override {
        WorldFixture::SetUp();
        engine.SetFrameDelta(kTick);
        engine.Service<engine::PhysicsWorld>();
        BuildTrain(100);
        // The box is 1 thick and centred at -0.5, which puts the walking surface at y = 0.
        Box("Floor", {0, -0.5f, 0}, {200, 1, 200});

        engine::GameObject& p = player->gameObject();
        p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        p.AddComponent<engine::CapsuleCollider>();
        auto& capsule = p.AddComponent<engine::CharacterCapsule>();
        capsule.collisionMask = -1;  // every layer, as in the default scene
        p.AddComponent<engine::GroundDetector>();
        p.AddComponent<engine::CharacterMover>();
        indicator = &p.AddComponent<engine::MeshRenderer>();
        stick = &Make("Joystick").AddComponent<engine::Joystick>();
        // A hidden joystick leaves the movement to the keys; a test that wants the stick has to
        // show it.
        stick->gameObject().SetActive(false);
        controller->capsule = &capsule;
        controller->mover = p.GetComponent<engine::CharacterMover>();
        controller->groundDetector = p.GetComponent<engine::GroundDetector>();
        controller->groundedIndicator = indicator;
        Set(*controller, "joystick", stick);
        // The controller is switched on only now, when its links are filled in.
        controller->SetEnabled(true);
        Frames(2);
    }
    void TearDown() override {
        engine::Layers::Reset();
        WorldFixture::TearDown();
    }

    engine::BoxCollider& Box(const std::string& name, engine::Vec3 at, engine::Vec3 size, engine::Vec3 euler = {0, 0, 0},
                             engine::Transform* parent = nullptr) {
        engine::GameObject& g = Make(name, parent);
        // The position is in world space even when a parent is given, so a deck under the train is
        // placed by the same numbers as the floor.
        g.transform().SetPosition(at);
        g.transform().SetEulerAngles(euler);
        auto& box = g.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // The state is read from the indicator's colour, so exactly this green counts as grounded and
    // a change of that colour in the controller breaks the tests.
    bool Grounded() const { return indicator->material().color == engine::Color{0, 1, 0, 1}; }
    float Rise() const { return controller->velocity.y; }
    void Ticks(int n) { engine.RunFrames(n); }
    // Half a second is ample for the usual drop of 0.05, which takes about 4 ticks at 25 units a
    // second squared.
    void Settle() { Ticks(32); }

    engine::MeshRenderer* indicator = nullptr;
    engine::Joystick* stick = nullptr;
};
