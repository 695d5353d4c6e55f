#pragma once
#include <span>
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

// The built-in meshes, made in code, each centred on its origin and one unit across:
//   "Cube"     1 x 1 x 1
//   "Sphere"   diameter 1
//   "Capsule"  diameter 1, height 2 (y), round ends
//   "Cylinder" diameter 1, height 2 (y)
//   "Plane"    1 x 1 in x and z, facing up (y)
class MeshLibrary {
public:
    static std::span<const std::string_view> Names();
    static bool Has(std::string_view name);
    // Throws std::invalid_argument for a name that is not built in.
    static MeshData Build(std::string_view name);
};

}  // namespace engine
