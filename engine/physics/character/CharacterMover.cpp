#include "engine/physics/character/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/character/CharacterCapsule.h"

namespace engine {

namespace {
// Shorter moves than this are not worth a sweep.
constexpr float kMinMove = 1e-5f;
// A step has to lift the capsule at least this much; less is level ground.
constexpr float kMinStepRise = 1e-3f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 Horizontal(Vec3 v, Vec3 up) { return v - up * glm::dot(v, up); }

// v turned onto the floor plane, keeping its heading as seen from above and its length.
Vec3 AlongFloor(Vec3 v, Vec3 floorNormal, Vec3 up) {
    const Vec3 flat = Horizontal(v, up);
    const float length = glm::length(v);
    const float lift = glm::dot(up, floorNormal);
    if (glm::length(flat) < kMinMove || lift < 1e-3f) return flat;
    const Vec3 along = flat - up * (glm::dot(flat, floorNormal) / lift);
    return glm::normalize(along) * length;
}

// What is left of a move after it meets a plane; along the crease when it meets a
// second plane that the slide would run into.
Vec3 Clip(Vec3 move, Vec3 normal, const Vec3* previous) {
    Vec3 clipped = move - normal * std::min(0.0f, glm::dot(move, normal));
    if (previous && glm::dot(clipped, *previous) < -1e-6f) {
        Vec3 crease = glm::cross(*previous, normal);
        const float length = glm::length(crease);
        if (length < 1e-4f) return Vec3(0, 0, 0);
        crease /= length;
        clipped = crease * glm::dot(move, crease);
    }
    return clipped;
}
}  // namespace

ENGINE_DEFINE_TYPE(CharacterMover, Component) {
    t.Field("mode", &CharacterMover::mode);
    t.Field("canClimbSteepSlopes", &CharacterMover::canClimbSteepSlopes);
    t.Field("stepHeight", &CharacterMover::stepHeight);
    t.Field("maxFloorAngle", &CharacterMover::maxFloorAngle);
    t.Field("skinWidth", &CharacterMover::skinWidth);
    t.Field("capsule", &CharacterMover::capsule);
    t.Validate(&CharacterMover::CheckFields);
}

void CharacterMover::CheckFields() const {
    if (!std::isfinite(stepHeight) || stepHeight < 0)
        throw FieldError("stepHeight must be a number of at least 0", "/stepHeight");
    if (!std::isfinite(maxFloorAngle) || maxFloorAngle < 0 || maxFloorAngle > 90)
        throw FieldError("maxFloorAngle must be between 0 and 90 degrees", "/maxFloorAngle");
    // Without a gap every sweep along a surface would start touching it.
    if (!std::isfinite(skinWidth) || skinWidth <= 0)
        throw FieldError("skinWidth must be a positive number", "/skinWidth");
}

CharacterCapsule* CharacterMover::Capsule() {
    if (!capsule) capsule = gameObject().GetComponent<CharacterCapsule>();
    if (!capsule && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(Describe() + ": no CharacterCapsule on its object and none set in \"capsule\"; it cannot move");
    }
    return capsule;
}

int CharacterMover::Move(Vec3 displacement, bool groundDetected, const GroundInfo& ground, int overlapCount,
                         std::span<Collider* const> overlaps, std::span<MoveContact> contacts) {
    CharacterCapsule* c = Capsule();
    if (!c) return 0;
    c->World().SyncTransforms();  // sweep against where things are now, not at the last step

    size_t ignored = 0;
    if (const Collider* own = c->OwnCollider()) ignore_[ignored++] = own;
    const size_t passed = std::min(static_cast<size_t>(std::max(overlapCount, 0)), overlaps.size());
    for (size_t i = 0; i < passed && ignored < ignore_.size(); ++i)
        if (overlaps[i]) ignore_[ignored++] = overlaps[i];

    Pass p;
    p.capsule = c;
    p.filter = c->Filter(std::span<const Collider* const>(ignore_.data(), ignored));
    p.position = transform().position();
    p.up = c->up();
    p.contacts = contacts.first(std::min(contacts.size(), static_cast<size_t>(kMaxContacts)));

    const Vec3 start = p.position;
    if (!Finite(displacement)) displacement = Vec3(0, 0, 0);
    if (mode == Mode::Walk)
        Walk(p, displacement, groundDetected && ground.isOnFloor ? &ground : nullptr);
    else
        Slide(p, displacement, false);

    if (p.position != start && Finite(p.position)) {
        transform().SetPosition(p.position);
        c->World().SyncTransforms();  // the capsule's own collider follows
    }
    return p.contactCount;
}

void CharacterMover::Walk(Pass& p, Vec3 displacement, const GroundInfo* floor) {
    // Rising leaves the floor: nothing to keep to.
    if (glm::dot(displacement, p.up) > kMinMove) {
        Slide(p, displacement, false);
        return;
    }
    Vec3 move = displacement;
    if (floor) {
        move = AlongFloor(Horizontal(displacement, p.up), floor->floorNormal, p.up);
        p.onFloor = true;
        p.floorNormal = floor->floorNormal;
    }
    const Vec3 before = p.position;
    Slide(p, move, true);
    if (p.onFloor) SnapDown(p, glm::length(Horizontal(p.position - before, p.up)));
}

void CharacterMover::Slide(Pass& p, Vec3 move, bool walking) {
    Vec3 remaining = move;
    Vec3 previous{0, 0, 0};
    bool hasPrevious = false;
    for (int i = 0; i < kMaxIterations; ++i) {
        const float length = glm::length(remaining);
        if (!(length > kMinMove)) return;
        const Vec3 direction = remaining / length;
        RaycastHit hit;
        if (!Sweep(p, p.position, direction, length + skinWidth, hit)) {
            p.position += remaining;
            return;
        }
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        p.position += direction * travel;
        Record(p, hit);
        remaining = direction * (length - travel);

        Vec3 normal = hit.normal;
        if (walking) {
            if (CharacterCapsule::IsFloorNormal(normal, p.up, maxFloorAngle)) {
                // Onto a floor that rises or falls: go on along it.
                p.onFloor = true;
                p.floorNormal = normal;
                remaining = AlongFloor(remaining, normal, p.up);
                hasPrevious = false;
                continue;
            }
            if (p.onFloor && TryStep(p, hit, remaining)) {
                hasPrevious = false;
                continue;
            }
            if (UprightWall(p, hit, normal)) {
                // Along the wall, and still along the floor: what the floor lifted must
                // not turn into climbing up the wall.
                remaining = Clip(remaining, normal, hasPrevious ? &previous : nullptr);
                const Vec3 flat = Horizontal(remaining, p.up);
                remaining = p.onFloor ? AlongFloor(flat, p.floorNormal, p.up)
                                      : remaining - p.up * std::max(0.0f, glm::dot(remaining, p.up));
                previous = normal;
                hasPrevious = true;
                continue;
            }
        }
        remaining = Clip(remaining, normal, hasPrevious ? &previous : nullptr);
        previous = normal;
        hasPrevious = true;
    }
}

// In walk mode what is not floor acts as an upright wall (true, with its level normal),
// so that sliding along it neither lifts the capsule nor presses it into the floor. A
// steep slope is slid up along when the option allows (false, normal kept); the edge of
// a ledge or step is not a slope.
bool CharacterMover::UprightWall(Pass& p, const RaycastHit& hit, Vec3& normal) {
    const Vec3 n = hit.normal;
    if (canClimbSteepSlopes && glm::dot(n, p.up) > 1e-3f) {
        Vec3 face;
        if (!p.capsule->ProbeFace(hit, p.filter, face) ||
            !CharacterCapsule::IsFloorNormal(face, p.up, maxFloorAngle))
            return false;
    }
    const Vec3 flat = Horizontal(n, p.up);
    const float length = glm::length(flat);
    if (length < 1e-4f) return false;  // level: a ceiling or a floor, nothing to make upright
    normal = flat / length;
    return true;
}

// Up by at most stepHeight, forward by what is left of the move, and down onto floor
// that is higher than where the capsule was.
bool CharacterMover::TryStep(Pass& p, const RaycastHit& hit, Vec3& remaining) {
    if (!(stepHeight > 0)) return false;
    if (glm::dot(hit.point - p.capsule->Feet(p.position), p.up) > stepHeight + skinWidth) return false;
    const Vec3 flat = Horizontal(remaining, p.up);
    const float distance = glm::length(flat);
    if (distance < kMinMove) return false;
    const Vec3 direction = flat / distance;

    RaycastHit probe;
    float rise = stepHeight;
    if (Sweep(p, p.position, p.up, stepHeight + skinWidth, probe))
        rise = std::min(rise, std::max(0.0f, probe.distance - skinWidth));
    if (rise < kMinStepRise) return false;
    const Vec3 raised = p.position + p.up * rise;

    RaycastHit ahead;
    const bool blocked = Sweep(p, raised, direction, distance + skinWidth, ahead);
    const float forward = blocked ? std::clamp(ahead.distance - skinWidth, 0.0f, distance) : distance;
    if (forward < kMinMove) return false;
    const Vec3 over = raised + direction * forward;

    RaycastHit landing;
    if (!Sweep(p, over, -p.up, rise + skinWidth, landing)) return false;
    const float drop = std::max(0.0f, landing.distance - skinWidth);
    if (rise - drop < kMinStepRise) return false;
    Vec3 floorNormal;
    if (!p.capsule->ClassifyFloor(landing, maxFloorAngle, p.filter, floorNormal)) return false;

    p.position = over - p.up * drop;
    if (blocked) Record(p, ahead);
    p.floorNormal = floorNormal;
    remaining = AlongFloor(direction * (distance - forward), floorNormal, p.up);
    return true;
}

// Keeps the capsule on the floor, a skin above it: down by up to a step, or by as much
// as the steepest floor falls over the distance walked, onto floor only.
void CharacterMover::SnapDown(Pass& p, float travelled) {
    const float slopeDrop = travelled * std::tan(glm::radians(std::clamp(maxFloorAngle, 0.0f, 89.0f)));
    const float reach = std::max(stepHeight, slopeDrop) + skinWidth;
    RaycastHit hit;
    if (!Sweep(p, p.position, -p.up, reach + skinWidth, hit)) return;
    Vec3 floorNormal;
    if (!p.capsule->ClassifyFloor(hit, maxFloorAngle, p.filter, floorNormal)) return;
    // Closer than the skin it is lifted back to it, or the next move along the floor
    // would scrape it.
    p.position -= p.up * (hit.distance - skinWidth);
}

bool CharacterMover::Sweep(Pass& p, Vec3 from, Vec3 direction, float distance, RaycastHit& hit) {
    return p.capsule->Sweep(from, direction, distance, p.filter, hit);
}

void CharacterMover::Record(Pass& p, const RaycastHit& hit) {
    if (static_cast<size_t>(p.contactCount) >= p.contacts.size()) return;
    p.contacts[static_cast<size_t>(p.contactCount++)] = MoveContact{hit.point, hit.normal, hit.collider};
}

}  // namespace engine
