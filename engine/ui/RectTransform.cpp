#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_DEFINE_TYPE(RectTransform, Component) {
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Validate(&RectTransform::CheckFields);
}

void RectTransform::SetSizeDelta(Vec2 size) { sizeDelta_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return Vec2(p.x, p.y) - layoutOffset_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec2 local = p + layoutOffset_;
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

void RectTransform::ApplyLayout(Vec2 parentSize, Vec2 authoredParentSize) {
    const Vec2 change = parentSize - authoredParentSize;
    stretch_ = (anchorMax - anchorMin) * change;
    const Vec2 offset = (anchorMin + (anchorMax - anchorMin) * pivot) * change;
    const Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + offset.x - layoutOffset_.x, p.y + offset.y - layoutOffset_.y, p.z});
    layoutOffset_ = offset;
}

Vec2 RectTransform::screenPosition() const {
    Vec3 p = transform().position();
    return {p.x, p.y};
}

void RectTransform::SetScreenPosition(Vec2 p) { transform().SetPosition({p.x, p.y, transform().position().z}); }

RectTransform::ScreenRect RectTransform::screenRect() const {
    const Vec3 scale = transform().lossyScale();
    const Vec2 size{this->size().x * std::abs(scale.x), this->size().y * std::abs(scale.y)};
    return {screenPosition() - pivot * size, size};
}

bool RectTransform::Contains(Vec2 point) const {
    const auto [min, size] = screenRect();
    return point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y && point.y <= min.y + size.y;
}

void RectTransform::CheckFields() const {
    for (const auto& [anchor, name] : {std::pair{anchorMin, "/anchorMin"}, std::pair{anchorMax, "/anchorMax"}})
        if (!(anchor.x >= 0 && anchor.x <= 1 && anchor.y >= 0 && anchor.y <= 1))
            throw FieldError("anchors lie in 0..1, found [" + std::to_string(anchor.x) + ", " + std::to_string(anchor.y) + "]",
                             name);
    if (!(anchorMin.x <= anchorMax.x && anchorMin.y <= anchorMax.y))
        throw FieldError("anchorMax must not lie below or left of anchorMin", "/anchorMax");
    if (!(sizeDelta_.x >= 0 && sizeDelta_.y >= 0))
        throw FieldError("sizeDelta must not be negative, found [" + std::to_string(sizeDelta_.x) + ", " +
                             std::to_string(sizeDelta_.y) + "]",
                         "/sizeDelta");
}

}  // namespace engine
