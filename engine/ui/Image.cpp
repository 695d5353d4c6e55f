#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(Image, Component) {
    t.Field("sprite", &Image::sprite_);
    t.Field("color", &Image::color_);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Validate(&Image::CheckFields);
}

void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0.0f; }

void Image::CheckFields() const {
    if (!(fillAmount_ >= 0 && fillAmount_ <= 1))
        throw FieldError("fillAmount must be from 0 to 1, found " + std::to_string(fillAmount_), "/fillAmount");
}

}  // namespace engine
