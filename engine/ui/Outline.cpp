#include "engine/ui/Outline.h"

#include <string>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(Outline, Component) {
    t.Field("outlineMode", &Outline::mode_);
    t.Field("outlineColor", &Outline::color_);
    t.Field("outlineWidth", &Outline::width_);
    t.Validate(&Outline::CheckFields);
}

void Outline::SetOutlineMode(OutlineMode mode) {
    mode_ = mode;
    needsRefresh_ = true;
}

void Outline::SetOutlineColor(Color color) {
    color_ = color;
    needsRefresh_ = true;
}

void Outline::SetOutlineWidth(float width) {
    width_ = width > 0 ? width : 0.0f;
    needsRefresh_ = true;
}

void Outline::CheckFields() const {
    if (!(width_ >= 0)) throw FieldError("outlineWidth must be 0 or more, found " + std::to_string(width_), "/outlineWidth");
}

}  // namespace engine
