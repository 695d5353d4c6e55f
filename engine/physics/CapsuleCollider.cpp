/*
 * Turns a radius, a whole length and an axis into a Bullet capsule at a given scale. Setters
 * report a change through ShapeChanged only when the value differs, and BuildShape reads the
 * current values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(CapsuleCollider, Collider) {
    t.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    t.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

// With radius 0.5, height 2, direction Y and scale (1, 2, 3), the radius becomes 0.5 * 3 = 1.5 and
// the cylinder 2 * 2 - 3 = 1. A height below two radii leaves a cylinder of 0, so the capsule is a
// sphere. Negative sizes and scales count by magnitude.
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    const Vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = std::max(std::abs(radius_) * across, 1e-4f);
    // Bullet's height is that of the cylinder between the two caps.
    const float cylinder = std::max(0.0f, std::abs(height_) * s[axis] - 2 * r);
    switch (direction_) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        case Direction::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
