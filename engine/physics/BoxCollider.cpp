#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Declare.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_DEFINE_TYPE(BoxCollider, Collider) { t.Property("size", &BoxCollider::size, &BoxCollider::SetSize); }

void BoxCollider::SetSize(Vec3 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet rounds a box's edges by its margin: 1 cm, less for small boxes.
    box->setMargin(std::min(0.01f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
