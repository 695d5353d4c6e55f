#include "engine/navigation/NavGeometry.h"

namespace engine {

void NavGeometry::AddTriangle(int a, int b, int c, Vec3 inside) {
    auto at = [this](int i) { return Vec3(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]); };
    const Vec3 pa = at(a), pb = at(b), pc = at(c);
    // Recast takes the face of (b - a) x (c - a) as the side one stands on.
    const Vec3 normal = glm::cross(pb - pa, pc - pa);
    if (glm::dot(normal, (pa + pb + pc) / 3.0f - inside) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

}  // namespace engine
