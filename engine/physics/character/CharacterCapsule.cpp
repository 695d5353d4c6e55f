#include "engine/physics/character/CharacterCapsule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A ledge counts as floor only while the capsule touches its edge with its lower part.
constexpr float kMaxLedgeAngle = 80;
// The face beyond an edge is probed this far out from the contact (past the rounded
// margin of a box's edge) and from this high above it.
constexpr float kFaceInset = 0.05f;
constexpr float kFaceRise = 0.1f;
// Each push out of an overlap goes this much further, so that the capsule ends up
// just clear instead of just touching.
constexpr float kResolveMargin = 1e-3f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

ENGINE_DEFINE_TYPE(CharacterCapsule, Component) {
    t.Field("height", &CharacterCapsule::height);
    t.Field("radius", &CharacterCapsule::radius);
    t.Field("center", &CharacterCapsule::center);
    t.Field("collisionMask", &CharacterCapsule::collisionMask);
    t.Field("collider", &CharacterCapsule::collider);
    t.Validate(&CharacterCapsule::CheckFields);
}

void CharacterCapsule::CheckFields() const {
    if (!std::isfinite(radius) || radius <= 0) throw FieldError("radius must be a positive number", "/radius");
    if (!std::isfinite(height) || height <= 0) throw FieldError("height must be a positive number", "/height");
    if (!Finite(center)) throw FieldError("center must be finite", "/center");
}

PhysicsWorld& CharacterCapsule::World() {
    // The engine outlives its scenes, and so its physics service outlives this component.
    if (!world_) world_ = &scene().engine().Service<PhysicsWorld>();
    return *world_;
}

Vec3 CharacterCapsule::up() const { return transform().up(); }

void CharacterCapsule::Segment(Vec3 position, Vec3& bottom, Vec3& top) const {
    const Quat rotation = transform().rotation();
    const Vec3 axis = rotation * kUp;
    const Vec3 middle = position + rotation * center;
    const float half = std::max(0.0f, height * 0.5f - radius);
    bottom = middle - axis * half;
    top = middle + axis * half;
}

Vec3 CharacterCapsule::Feet(Vec3 position) const {
    Vec3 bottom, top;
    Segment(position, bottom, top);
    return bottom - up() * radius;
}

const Collider* CharacterCapsule::OwnCollider() {
    if (!collider) collider = gameObject().GetComponent<Collider>();
    return collider;
}

QueryFilter CharacterCapsule::Filter(std::span<const Collider* const> ignore) const {
    QueryFilter filter;
    filter.layerMask = static_cast<unsigned>(collisionMask);
    filter.hitTriggers = false;
    filter.ignore = ignore;
    return filter;
}

QueryFilter CharacterCapsule::Filter() {
    own_[0] = OwnCollider();
    return Filter(own_[0] ? std::span<const Collider* const>(own_) : std::span<const Collider* const>());
}

bool CharacterCapsule::Sweep(Vec3 position, Vec3 direction, float distance, const QueryFilter& filter,
                             RaycastHit& hit) {
    Vec3 bottom, top;
    Segment(position, bottom, top);
    return World().CapsuleCast(bottom, top, radius, direction, distance, hit, filter);
}

bool CharacterCapsule::Raycast(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter,
                               RaycastHit& hit) {
    return World().Raycast(origin, direction, distance, hit, filter);
}

bool CharacterCapsule::IsFloorNormal(Vec3 normal, Vec3 up, float maxFloorAngle) {
    const float limit = std::cos(glm::radians(std::clamp(maxFloorAngle, 0.0f, 90.0f)));
    return glm::dot(normal, up) >= limit - 1e-4f;
}

bool CharacterCapsule::ProbeFace(const RaycastHit& hit, const QueryFilter& filter, Vec3& faceNormal) {
    const Vec3 u = up();
    Vec3 outward = -(hit.normal - u * glm::dot(hit.normal, u));
    const float length = glm::length(outward);
    if (length < 1e-4f) {  // a level contact is on the face itself
        faceNormal = hit.normal;
        return true;
    }
    outward /= length;
    RaycastHit face;
    if (!Raycast(hit.point + outward * kFaceInset + u * kFaceRise, -u, 2 * kFaceRise, filter, face)) return false;
    faceNormal = face.normal;
    return true;
}

bool CharacterCapsule::ClassifyFloor(const RaycastHit& hit, float maxFloorAngle, const QueryFilter& filter,
                                     Vec3& floorNormal) {
    const Vec3 u = up();
    floorNormal = hit.normal;
    if (IsFloorNormal(hit.normal, u, maxFloorAngle)) return true;
    if (!IsFloorNormal(hit.normal, u, kMaxLedgeAngle)) return false;
    Vec3 face;
    if (!ProbeFace(hit, filter, face) || !IsFloorNormal(face, u, maxFloorAngle)) return false;
    floorNormal = face;
    return true;
}

int CharacterCapsule::QueryOverlaps(Vec3 position) {
    const QueryFilter filter = Filter();
    Vec3 bottom, top;
    Segment(position, bottom, top);
    const int found = World().OverlapCapsule(bottom, top, radius, std::span<OverlapHit>(hits_), filter);
    int kept = 0;
    for (int i = 0; i < found; ++i)
        if (hits_[static_cast<size_t>(i)].depth > kOverlapTolerance) hits_[static_cast<size_t>(kept++)] = hits_[static_cast<size_t>(i)];
    return kept;
}

bool CharacterCapsule::ResolveOverlaps() {
    World().SyncTransforms();  // what moved this frame (a deck under the character) is where it is now
    Transform& t = transform();
    Vec3 position = t.position();
    bool moved = false;
    int remaining = QueryOverlaps(position);
    for (int iteration = 0; remaining > 0 && iteration < kResolveIterations; ++iteration) {
        // The push that best meets every way out at once (least squares): a floor and a
        // wall are both left, two boxes of one floor are not pushed out of twice, and
        // walls on either side cancel out instead of throwing the capsule into one of them.
        glm::mat3 a(0.0f);
        Vec3 b{0, 0, 0};
        for (int i = 0; i < remaining; ++i) {
            const OverlapHit& h = hits_[static_cast<size_t>(i)];
            a += glm::outerProduct(h.direction, h.direction);
            b += h.direction * (h.depth + kResolveMargin);
        }
        // A touch of damping keeps the solve defined when the ways out span less than 3D.
        a += glm::mat3(1e-4f * (a[0][0] + a[1][1] + a[2][2]));
        const Vec3 push = glm::inverse(a) * b;
        if (!Finite(push) || glm::length(push) < kResolveMargin) break;
        position += push;
        moved = true;
        remaining = QueryOverlaps(position);
    }
    if (moved) {
        t.SetPosition(position);
        World().SyncTransforms();  // the capsule's own collider follows
    }
    return remaining == 0;
}

int CharacterCapsule::CollectOverlaps(std::span<Collider*> overlaps) {
    World().SyncTransforms();
    const int found = QueryOverlaps(transform().position());
    const int count = std::min(found, static_cast<int>(overlaps.size()));
    for (int i = 0; i < count; ++i) overlaps[static_cast<size_t>(i)] = hits_[static_cast<size_t>(i)].collider;
    return count;
}

}  // namespace engine
