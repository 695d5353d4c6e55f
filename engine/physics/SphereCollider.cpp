/*
 * Builds a Bullet sphere from a radius and the object's scale, asking for a new shape only when
 * the radius really changes.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(SphereCollider, Collider) {
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    const Vec3 s = glm::abs(scale);
    // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = std::abs(radius_) * std::max({s.x, s.y, s.z});
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

}  // namespace engine
