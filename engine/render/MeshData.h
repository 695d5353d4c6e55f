#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A triangle mesh in the mesh's own units: counter-clockwise faces seen from outside.
struct MeshData {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  // unit length
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

}  // namespace engine
