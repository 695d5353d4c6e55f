#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one axis of the object's frame. `height` is the whole length,
// both caps included; the radius scales with the larger of the other two axes.
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider)
public:
    enum class Direction { X, Y, Z };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

template <>
struct EnumNames<CapsuleCollider::Direction> {
    static constexpr const char* names[] = {"X", "Y", "Z"};
};

}  // namespace engine
