/*
 * Drives a slider and its optional number label from whole-number values.
 */
#include "game/hud/Bar.h"

#include <sstream>

#include "engine/core/Declare.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

ENGINE_DEFINE_TYPE(Bar, engine::Component) {
    t.Field("slider", &Bar::slider);
    t.Field("fill", &Bar::fill);
    t.Field("text", &Bar::text);
    t.Field("showValueText", &Bar::showValueText);
    t.Operation("SetText", &Bar::SetText);
}

void Bar::SetMaxValue(int maxValue) {
    slider->SetMaxValue(static_cast<float>(maxValue));
    // Also fills the bar: SetValue(40) followed by SetMaxValue(100) ends at 100, not 40, so a
    // current value has to be set after the maximum.
    SetValue(maxValue);
}

void Bar::SetValue(int value) {
    slider->SetValue(static_cast<float>(value));
    if (!showValueText) return;
    // A float in its shortest form: 75 reads 75, 7.5 reads 7.5.
    std::ostringstream shown;
    shown << slider->value();
    SetText(shown.str());
}

void Bar::SetText(const std::string& value) {
    // The label may be absent; the slider has to be set.
    if (text) text->SetText(value);
}
