#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_DEFINE_TYPE(RectTransform, Component) {
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("pivot", &RectTransform::pivot);
    t.Validate(&RectTransform::CheckFields);
}

void RectTransform::SetSizeDelta(Vec2 size) { sizeDelta_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) { transform().SetLocalPosition({p.x, p.y, transform().localPosition().z}); }

Vec2 RectTransform::screenPosition() const {
    Vec3 p = transform().position();
    return {p.x, p.y};
}

void RectTransform::SetScreenPosition(Vec2 p) { transform().SetPosition({p.x, p.y, transform().position().z}); }

bool RectTransform::Contains(Vec2 point) const {
    const Vec3 scale = transform().lossyScale();
    const Vec2 size{sizeDelta_.x * std::abs(scale.x), sizeDelta_.y * std::abs(scale.y)};
    const Vec2 min = screenPosition() - pivot * size;
    return point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y && point.y <= min.y + size.y;
}

void RectTransform::CheckFields() const {
    if (!(sizeDelta_.x >= 0 && sizeDelta_.y >= 0))
        throw FieldError("sizeDelta must not be negative, found [" + std::to_string(sizeDelta_.x) + ", " +
                             std::to_string(sizeDelta_.y) + "]",
                         "/sizeDelta");
}

}  // namespace engine
