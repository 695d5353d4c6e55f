#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Slider;
class TextLabel;
}  // namespace engine

// A value bar (a health bar): a slider with an optional number beside it.
class Bar : public engine::Component {
    ENGINE_TYPE(Bar)
public:
    bool showValueText = true;

    void SetMaxValue(int maxValue);
    // The text shows the value as the slider holds it, after its own limits.
    void SetValue(int value);
    void SetText(const std::string& value);

private:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::TextLabel> text;
};
