#pragma once
#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/character/GroundInfo.h"
#include "engine/physics/character/MoveContact.h"

namespace engine {

class CharacterCapsule;
class Collider;
struct RaycastHit;

// Moves a character capsule with collide-and-slide, and its object's transform with it.
// Walk mode keeps the capsule on the floor: it moves along the floor, climbs steps up to
// stepHeight and follows the floor down again; slide mode slides along whatever it hits.
class CharacterMover : public Component {
    ENGINE_TYPE(CharacterMover)
public:
    enum class Mode { Walk, Slide };
    static constexpr int kMaxContacts = 7;

    Mode mode = Mode::Walk;
    // In walk mode, slopes too steep to be floor are slid up along like any surface;
    // otherwise they stop the capsule like walls.
    bool canClimbSteepSlopes = false;
    float stepHeight = 0.3f;
    float maxFloorAngle = 45;   // degrees from up
    float skinWidth = 0.01f;    // gap kept between the capsule and what it meets
    CharacterCapsule* capsule = nullptr;  // null takes the one on this object

    // Moves by displacement, sliding along what it hits. groundDetected and ground are
    // the ground detector's findings before the move; walk mode starts along that floor.
    // The first overlapCount colliders of overlaps, which the capsule could not be freed
    // from, are passed through. Writes a contact for each hit, at most kMaxContacts and
    // at most contacts.size(), and returns how many it wrote.
    int Move(Vec3 displacement, bool groundDetected, const GroundInfo& ground, int overlapCount,
             std::span<Collider* const> overlaps, std::span<MoveContact> contacts);

private:
    // Colliders that a move passes through: its own and the caller's overlaps.
    static constexpr int kMaxIgnored = 16;
    static constexpr int kMaxIterations = 6;

    // The state of one move.
    struct Pass {
        CharacterCapsule* capsule = nullptr;
        QueryFilter filter;
        Vec3 position{0, 0, 0};
        Vec3 up{0, 1, 0};
        std::span<MoveContact> contacts;
        int contactCount = 0;
        bool onFloor = false;  // started on floor or reached floor during the move
        Vec3 floorNormal{0, 1, 0};  // of the floor last walked on
    };

    void CheckFields() const;
    CharacterCapsule* Capsule();
    void Walk(Pass& p, Vec3 displacement, const GroundInfo* floor);
    void Slide(Pass& p, Vec3 move, bool walking);
    bool TryStep(Pass& p, const RaycastHit& hit, Vec3& remaining);
    void SnapDown(Pass& p, float travelled);
    bool UprightWall(Pass& p, const RaycastHit& hit, Vec3& normal);
    bool Sweep(Pass& p, Vec3 from, Vec3 direction, float distance, RaycastHit& hit);
    static void Record(Pass& p, const RaycastHit& hit);

    std::array<const Collider*, kMaxIgnored> ignore_{};
    bool reportedMissing_ = false;
};

template <>
struct EnumNames<CharacterMover::Mode> {
    static constexpr const char* names[] = {"Walk", "Slide"};
};

}  // namespace engine
