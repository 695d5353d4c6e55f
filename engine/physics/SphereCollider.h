#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider)
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
