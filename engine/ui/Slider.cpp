#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(Slider, Selectable) {
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Property("onValueChangedCalls", &Slider::OnValueChangedCalls, &Slider::SetOnValueChangedCalls);
    t.Validate(&Slider::CheckFields);
}

float Slider::Limit(float v) const {
    if (wholeNumbers_) v = std::round(v);
    return std::max(std::min(v, maxValue_), minValue_);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::Apply(float v, bool notify) {
    if (std::isnan(v)) return;
    const float before = value();
    value_ = Limit(v);
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) { ChangeLimits(v, maxValue_, wholeNumbers_); }
void Slider::SetMaxValue(float v) { ChangeLimits(minValue_, v, wholeNumbers_); }
void Slider::SetWholeNumbers(bool whole) { ChangeLimits(minValue_, maxValue_, whole); }

void Slider::ChangeLimits(float minValue, float maxValue, bool wholeNumbers) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    const float before = value();
    minValue_ = minValue;
    maxValue_ = maxValue;
    wholeNumbers_ = wholeNumbers;
    value_ = value();
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    const float range = std::max(maxValue_, minValue_) - minValue_;
    return range > 0 ? (value() - minValue_) / range : 0.0f;
}

void Slider::CheckFields() const {
    if (!std::isfinite(minValue_) || !std::isfinite(maxValue_) || !std::isfinite(value_))
        throw FieldError("minValue, maxValue and value must be finite numbers");
    if (minValue_ > maxValue_)
        throw FieldError("maxValue " + std::to_string(maxValue_) + " is below minValue " + std::to_string(minValue_), "/maxValue");
}

}  // namespace engine
