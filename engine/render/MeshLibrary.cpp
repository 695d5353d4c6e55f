/*
 * Builds the built-in meshes as vertex and index lists, afresh on each call. The cube and the
 * plane are put together from quads, the sphere and the capsule share one ring builder, and the
 * cylinder is made wedge by wedge. Vertices are shared only where their normals agree, so edges
 * between flat faces stay sharp while round sides shade smoothly.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Build has its own chain of names, which must match this list: a name added only here would pass
// Has and still make Build throw.
constexpr std::array<std::string_view, 5> kNames{"Cube", "Sphere", "Capsule", "Cylinder", "Plane"};
constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 12;     // pole to pole


// The corners go round the face so that (b - a) x (c - b) points along the normal; the other way
// round, the face would be turned inside out.
void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    // Indices count from the start of the whole mesh, so the quad's first vertex is noted before
    // its corners are added.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (Vec3 p : {a, b, c, d}) m.vertices.push_back({p, normal});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData Cube() {
    MeshData m;
    const float h = 0.5f;
    // Each face: its normal, and two axes along it whose cross product is the normal.
    const std::array<std::array<Vec3, 3>, 6> faces{{
        {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)},
        {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
        {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)},
        {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
        {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
        {Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 1, 0)},
    }};
    for (const auto& [n, u, v] : faces) {
        // For the +x face c is (0.5, 0, 0), and the first corner is (0.5, -0.5, 0.5).
        const Vec3 c = n * h;
        Quad(m, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
    return m;
}

MeshData Plane() {
    MeshData m;
    Quad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, kUp);
    return m;
}

// Rings of vertices around y joined into bands, the equator twice: the upper half is lifted
// by `stretch` and the lower half lowered by it, so the band between the two equators is a
// capsule's side (of no height for a sphere).
MeshData Rounded(float radius, float stretch) {
    MeshData m;
    // The 12 steps from pole to pole make 13 rings, and the doubled equator adds one: 14 rows.
    constexpr int rows = kRings + 2;
    for (int row = 0; row < rows; ++row) {
        const bool upper = row <= kRings / 2;
        // Rows 0 to 6 are rings 0 to 6; row 7 is ring 6 again, now lowered, and row 13 is ring 12,
        // the bottom pole.
        const int ring = upper ? row : row - 1;
        const float theta = kPi * static_cast<float>(ring) / kRings;  // 0 at the top pole
        const float y = std::cos(theta), ringRadius = std::sin(theta);
        const float lift = upper ? stretch : -stretch;
        // The first vertex of a ring is repeated at its end, so s + 1 below needs no wrapping at
        // the seam.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
            const Vec3 n{ringRadius * std::sin(phi), y, ringRadius * std::cos(phi)};
            // The lift moves the position but not the normal, so both equators keep level normals
            // and the band between them shades as a straight side.
            m.vertices.push_back({n * radius + Vec3(0, lift, 0), n});
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rows); ++r)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // b lies straight below a, one row of 25 vertices further on. At the poles one
            // triangle of each pair shrinks to practically no area, and so does a sphere's whole
            // equator band.
            const std::uint32_t a = r * row + s, b = a + row;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
    return m;
}

// The poles end up at y = 1 and -1, radius plus stretch, and the straight side runs from -0.5 to
// 0.5.
MeshData Capsule() { return Rounded(0.5f, 0.5f); }

MeshData Cylinder() {
    MeshData m;
    const float r = 0.5f, h = 1.0f;
    const auto ring = [](int s) {
        const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
        return Vec3(std::sin(phi), 0, std::cos(phi));
    };
    for (int s = 0; s < kSegments; ++s) {
        // Each of the 24 wedges adds 10 vertices of its own: 4 for the side and 3 for each cap,
        // whose normals point along y.
        const Vec3 a = ring(s), b = ring(s + 1);
        // Side: normals point out from the axis.
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back({a * r + Vec3(0, -h, 0), a});
        m.vertices.push_back({b * r + Vec3(0, -h, 0), b});
        m.vertices.push_back({b * r + Vec3(0, h, 0), b});
        m.vertices.push_back({a * r + Vec3(0, h, 0), a});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
        // Caps: one triangle each from the centre.
        for (float side : {1.0f, -1.0f}) {
            const auto c = static_cast<std::uint32_t>(m.vertices.size());
            const Vec3 n{0, side, 0};
            m.vertices.push_back({Vec3(0, side * h, 0), n});
            m.vertices.push_back({a * r + Vec3(0, side * h, 0), n});
            m.vertices.push_back({b * r + Vec3(0, side * h, 0), n});
            // Seen from below, the order centre, a, b runs the other way round, so the bottom cap
            // swaps its last two indices to face down.
            if (side > 0) {
                for (std::uint32_t i : {0u, 1u, 2u}) m.indices.push_back(c + i);
            } else {
                for (std::uint32_t i : {0u, 2u, 1u}) m.indices.push_back(c + i);
            }
        }
    }
    return m;
}

}  // namespace

std::span<const std::string_view> MeshLibrary::Names() { return kNames; }

bool MeshLibrary::Has(std::string_view name) { return std::find(kNames.begin(), kNames.end(), name) != kNames.end(); }

MeshData MeshLibrary::Build(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Sphere") return Rounded(0.5f, 0);
    if (name == "Capsule") return Capsule();
    if (name == "Cylinder") return Cylinder();
    if (name == "Plane") return Plane();
    throw std::invalid_argument("no built-in mesh \"" + std::string(name) + "\"");
}

}  // namespace engine
