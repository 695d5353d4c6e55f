/*
 * Turns box, sphere and capsule colliders into triangles, and block volumes into footprints with a
 * height range, for building a navigation mesh. A caller gathers the colliders with
 * CollectStaticColliders, then hands them one by one to AppendColliderTriangles, which picks the
 * shape. Each shape adds its vertices first, then its triangles by the returned indices, along
 * with a point inside the body so that NavGeometry can turn the faces outward.
 */
#include "engine/navigation/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// Vertices lie on the true surface, so the flat facets cut inside it: midway between two of the 12
// segments the rim is at cos 15° = 0.97 of the radius.
constexpr int kSegments = 12;  // around a sphere or capsule
// Must stay even: the equator is ring kRings / 2, where AppendRounded splits the halves.
constexpr int kRings = 6;      // from pole to pole

void AppendBox(const BoxCollider& box, Vec3 origin, NavGeometry& g) {
    const Transform& t = box.transform();
    const Vec3 half = box.size() * 0.5f;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        // Bit 0 picks the side in x, bit 1 in y, bit 2 in z: corner 5 (binary 101) is +x, -y, +z.
        // The face table relies on this.
        const Vec3 local = box.center() + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        v[i] = g.AddVertex(t.TransformPoint(local) - origin);
    }
    const Vec3 inside = t.TransformPoint(box.center()) - origin;
    // Each face as two triangles, by corner bits (x = 1, y = 2, z = 4).
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
        // The faces do not share one winding; AddTriangle settles that against `inside`. Their
        // corners must still run around the face, or the two triangles would overlap.
        g.AddTriangle(v[f[0]], v[f[1]], v[f[2]], inside);
        g.AddTriangle(v[f[0]], v[f[2]], v[f[3]], inside);
    }
}

// A sphere stretched into a capsule: its upper half lifted by `lift` along the axis,
// its lower half lowered, the equator drawn twice; lift 0 gives a sphere.
void AppendRounded(Vec3 centre, Quat axisRotation, float radius, float lift, NavGeometry& g) {
    constexpr int kRows = kRings + 2;
    const int first = g.vertexCount();
    for (int row = 0; row < kRows; ++row) {
        // Rows 0 to 3 are rings 0 to 3, rows 4 to 7 are rings 3 to 6. The equator is thus row 3
        // lifted and row 4 lowered, and the band between them is the capsule's straight side.
        const bool upper = row <= kRings / 2;
        const int ring = upper ? row : row - 1;
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        const float y = std::cos(polar) * radius + (upper ? lift : -lift);
        const float across = std::sin(polar) * radius;
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            g.AddVertex(centre + axisRotation * Vec3(across * std::cos(a), y, across * std::sin(a)));
        }
    }
    const Vec3 axis = axisRotation * kUp;
    // `first` skips the vertices of earlier colliders; the modulo joins segment 11 back to segment
    // 0.
    auto index = [first](int row, int s) { return first + row * kSegments + (s % kSegments); };
    for (int row = 0; row + 1 < kRows; ++row) {
        // The inside point nearest the band: on the axis, at the band's middle height.
        const float h = row < kRings / 2 ? lift : row > kRings / 2 ? -lift : 0;
        const Vec3 inside = centre + axis * h;
        for (int s = 0; s < kSegments; ++s) {
            const int a = index(row, s), b = index(row, s + 1), c = index(row + 1, s + 1), d = index(row + 1, s);
            if (row > 0) g.AddTriangle(a, b, c, inside);             // the pole rows meet in a point
            if (row + 1 < kRows - 1) g.AddTriangle(a, c, d, inside);
        }
    }
}

void AppendSphere(const SphereCollider& sphere, Vec3 origin, NavGeometry& g) {
    const Transform& t = sphere.transform();
    const Vec3 s = glm::abs(t.lossyScale());
    // The shape stays round under uneven scale, the largest axis deciding: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    const float r = sphere.radius() * std::max({s.x, s.y, s.z});
    AppendRounded(t.TransformPoint(sphere.center()) - origin, IdentityQuat(), r, 0, g);
}

void AppendCapsule(const CapsuleCollider& capsule, Vec3 origin, NavGeometry& g) {
    const Transform& t = capsule.transform();
    const Vec3 s = glm::abs(t.lossyScale());
    const int axis = static_cast<int>(capsule.direction());
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = capsule.radius() * across;
    // The height includes both caps: height 2 and radius 0.5 leave a lift of 0.5. A capsule
    // shorter than its caps, say height 0.8, gets lift 0 and becomes a sphere.
    const float lift = std::max(0.0f, capsule.height() * s[axis] * 0.5f - r);
    // Turns the capsule's own y onto its axis in the object's frame.
    const Quat toAxis = axis == 0 ? AngleAxis(-90, kForward) : axis == 2 ? AngleAxis(90, kRight) : IdentityQuat();
    AppendRounded(t.TransformPoint(capsule.center()) - origin, t.rotation() * toAxis, r, lift, g);
}
}  // namespace

void CollectStaticColliders(const GameObject& root, std::vector<Collider*>& out) {
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        if (c->gameObject().GetComponentInParent<Rigidbody>()) continue;
        out.push_back(c);
    }
}

void AppendBlockedAreas(const GameObject& root, Vec3 origin, NavGeometry& geometry) {
    for (const NavMeshBlockVolume* v : root.GetComponentsInChildren<NavMeshBlockVolume>()) {
        if (!v->enabled()) continue;
        const Transform& t = v->transform();
        const Vec3 half = v->size * 0.5f;
        NavBlockedArea area;
        // Reversed extremes, so that the first corner replaces both.
        area.bottom = 1e30f, area.top = -1e30f;
        // The bottom face's corners, around it in order, and the height of all eight.
        static constexpr float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
        // A volume of size (4, 2, 6) centred at (10, 0, 0), unturned and unscaled, gives the
        // footprint (8, -3), (12, -3), (12, 3), (8, 3) in x and z, and heights from -1 to 1.
        for (int i = 0; i < 4; ++i) {
            for (float sy : {-1.0f, 1.0f}) {
                const Vec3 p = t.TransformPoint(v->center + half * Vec3(sx[i], sy, sz[i])) - origin;
                area.bottom = std::min(area.bottom, p.y);
                area.top = std::max(area.top, p.y);
                if (sy < 0) area.corners[3 * i] = p.x, area.corners[3 * i + 1] = p.y, area.corners[3 * i + 2] = p.z;
            }
        }
        geometry.blocked.push_back(area);
    }
}

void AppendColliderTriangles(const Collider& collider, Vec3 origin, NavGeometry& geometry) {
    // A collider of any other kind adds nothing.
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        AppendBox(*box, origin, geometry);
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        AppendSphere(*sphere, origin, geometry);
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        AppendCapsule(*capsule, origin, geometry);
}

}  // namespace engine
