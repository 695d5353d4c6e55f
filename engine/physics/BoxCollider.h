#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider)
public:
    Vec3 size() const { return size_; }  // edge lengths in the object's own frame
    void SetSize(Vec3 size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
