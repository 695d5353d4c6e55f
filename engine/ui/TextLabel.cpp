/*
 * Binds the label's scene fields and keeps negative font sizes out, clamping them in code and
 * refusing them on load.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(TextLabel, Component) {
    t.Field("text", &TextLabel::text_);
    t.Field("color", &TextLabel::color_);
    t.Field("fontSize", &TextLabel::fontSize_);
    t.Validate(&TextLabel::CheckFields);
}

void TextLabel::SetFontSize(float size) { fontSize_ = std::max(size, 0.0f); }

void TextLabel::CheckFields() const {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(fontSize_ >= 0)) throw FieldError("fontSize must be 0 or more, found " + std::to_string(fontSize_), "/fontSize");
}

}  // namespace engine
