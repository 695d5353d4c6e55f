#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue (a fuel gauge, a health bar). The value always
// reads back within the limits (rounded first when wholeNumbers is set); a maximum below the
// minimum counts as the minimum. Setting the value, or moving a limit so that the value
// moves, raises onValueChanged with the new value; a value that is not a number is ignored.
// Scene fields: "minValue", "maxValue", "wholeNumbers", "value" and "onValueChangedCalls";
// loading them raises nothing.
class Slider : public Selectable {
    ENGINE_TYPE(Slider)
public:
    UiEvent<float> onValueChanged{this, "onValueChanged"};

    float value() const { return Limit(value_); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    // Where the value lies between the limits, 0 to 1 (0 when they are equal).
    float normalizedValue() const;

private:
    float Limit(float v) const;
    void Apply(float v, bool notify);
    void ChangeLimits(float minValue, float maxValue, bool wholeNumbers);
    void CheckFields() const;
    std::vector<UiCall> OnValueChangedCalls() const { return onValueChanged.calls; }
    void SetOnValueChangedCalls(std::vector<UiCall> calls) { onValueChanged.calls = std::move(calls); }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;  // as set; read through Limit, so that the order fields load in does not matter
};

}  // namespace engine
