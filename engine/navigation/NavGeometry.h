#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in the navigation frame. (unit: m)
struct NavBounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    bool empty = true;

    void Add(Vec3 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// Ground left out of the mesh: a convex footprint (x, z of each corner, in order) and the
// heights between which floors inside it are dropped. (unit: m)
struct NavBlockedArea {
    float corners[4 * 3];  // x, y, z of each of the four corners; y is not read
    float bottom = 0, top = 0;
};

// Triangles to build a navigation mesh from, in the navigation frame.
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z of each vertex
    std::vector<int> triangles;   // three vertex indices each
    NavBounds bounds;
    std::vector<NavBlockedArea> blocked;

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    int AddVertex(Vec3 p) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
        bounds.Add(p);
        return vertexCount() - 1;
    }
    // The triangle a, b, c turned so that its face looks away from `inside`.
    void AddTriangle(int a, int b, int c, Vec3 inside);
};

}  // namespace engine
