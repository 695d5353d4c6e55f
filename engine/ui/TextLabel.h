#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A line or block of text on a canvas. Its opacity is the alpha of its colour.
class TextLabel : public Component {
    ENGINE_TYPE(TextLabel)
public:
    const std::string& text() const { return text_; }
    // Copied into the label's own text, which keeps its room: a new text no longer than any
    // before (or than ReserveText made room for) allocates nothing.
    void SetText(std::string_view text) { text_.assign(text); }
    void ReserveText(std::size_t length) { text_.reserve(length); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);  // in pixels; negative counts as 0

private:
    void CheckFields() const;

    std::string text_;
    Color color_ = kWhite;
    float fontSize_ = 36;
};

}  // namespace engine
