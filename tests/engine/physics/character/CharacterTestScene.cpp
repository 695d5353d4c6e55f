/*
 * Assembles static boxes and a player for the movement tests and plays the controller's part for
 * each frame. Spawn must come before Frame, Frames or Feet, which use the pointers it sets. Frame
 * leaves its overlaps, ground and contacts in public members, where tests and HasContact read them
 * until the next frame replaces them.
 */
#include "CharacterTestScene.h"

#include <cmath>

namespace charactertest {

CharacterTestScene::CharacterTestScene() { engine.SetFrameDelta(kStep); }

BoxCollider& CharacterTestScene::Box(const std::string& name, Vec3 position, Vec3 size, Vec3 rotation) {
    GameObject& g = scene().CreateGameObject(name);
    g.transform().SetPosition(position);
    g.transform().SetEulerAngles(rotation);
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

BoxCollider& CharacterTestScene::Floor(float y) { return Box("Floor", {0, y - 0.5f, 0}, {40, 1, 40}); }

BoxCollider& CharacterTestScene::Slope(float degrees) {
    const float a = glm::radians(degrees);
    const Vec3 normal{-std::sin(a), std::cos(a), 0};
    // The centre lies half a thickness under the plane along its normal, so the top face passes
    // through the origin at any tilt.
    return Box("Slope", -normal * 0.5f, {40, 1, 40}, {0, 0, degrees});
}

Vec3 CharacterTestScene::OnSlope(float degrees, float gap) {
    const float r = 0.5f;
    // The lower sphere's centre must be r / cos above the plane to touch it: at 60 degrees that is
    // 1, so the feet are at 0.5.
    return {0, r / std::cos(glm::radians(degrees)) - r + gap, 0};
}

void CharacterTestScene::Spawn(Vec3 feet) {
    root = &scene().CreateGameObject("Player");
    root->transform().SetPosition(feet);
    body = &root->AddComponent<CapsuleCollider>();
    body->SetCenter({0, 1, 0});
    capsule = &root->AddComponent<CharacterCapsule>();
    detector = &root->AddComponent<GroundDetector>();
    mover = &root->AddComponent<CharacterMover>();
}

int CharacterTestScene::Frame(Vec3 velocity) {
    overlapCount = capsule->ResolveOverlaps() ? 0 : capsule->CollectOverlaps(overlaps);
    // Detection follows the overlap pass because that can move the root; after Frame returns,
    // grounded still describes the place before the move.
    grounded = detector->DetectGround(ground);
    contactCount = mover->Move(velocity * kStep, grounded, ground, overlapCount, overlaps, contacts);
    engine.Step();
    return contactCount;
}

void CharacterTestScene::Frames(Vec3 velocity, float seconds) {
    // Rounds to whole frames, since truncation could lose one to float error; 2/3 of a second
    // gives 33.
    const int n = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < n; ++i) Frame(velocity);
}

bool HasContact(const CharacterTestScene& s, const Collider& collider, Vec3 normal, float tolerance) {
    for (int i = 0; i < s.contactCount; ++i) {
        const MoveContact& c = s.contacts[static_cast<size_t>(i)];
        if (c.collider == &collider && glm::length(c.normal - normal) < tolerance) return true;
    }
    return false;
}

}  // namespace charactertest
