/*
 * Checks that a Slider keeps its value within its limits and reports each real change once. The
 * fixture records the values passed to onValueChanged, and the tests change the value or the
 * limits through setters or load them as scene fields, then compare both the value and the record.
 * Setters raise the event when the value moves, while loading and SetValueWithoutNotify leave the
 * record alone.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class SliderTest : public uitest::UiTest {
protected:
    SliderTest() : slider(Make("Fuel").AddComponent<Slider>()) {
        slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider& slider;
    std::vector<float> changes;
};

// The limits and rounding to apply, the value to set, and the value that must be read back.
struct ClampCase {
    float min, max;
    bool whole;
    float set, reads;
};

class SliderClamp : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, ReadsBackWithinItsLimits) {
    const ClampCase& c = GetParam();
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.reads);
}

// Compares unequal to everything, itself included, so plain limit checks would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// With whole numbers 49.6 becomes 50. A value of 2.5 rounds up to 3 and is then cut to the maximum
// of 2.5, so a fractional limit can still be read back. When the limits are crossed, 10 and 0, the
// minimum wins.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClamp,
                         ::testing::Values(ClampCase{0, 100, false, 42.5f, 42.5f},   //
                                           ClampCase{0, 100, false, 150, 100},       //
                                           ClampCase{0, 100, false, -3, 0},          //
                                           ClampCase{-10, -5, false, 0, -5},         //
                                           ClampCase{0, 100, true, 49.6f, 50},       //
                                           ClampCase{0, 100, true, 100.4f, 100},     //
                                           ClampCase{0, 2.5f, true, 2.5f, 2.5f},     // rounded, then limited
                                           ClampCase{10, 0, false, 5, 10},           // a maximum below the minimum
                                           ClampCase{0, 100, false, kNaN, 0}));      // ignored

TEST_F(SliderTest, RaisesOnValueChangedOnlyWhenTheValueMoves) {
    slider.SetMaxValue(100);
    slider.SetValue(60);
    slider.SetValue(60);
    slider.SetValue(150);
    slider.SetValue(200);  // still reads 100
    slider.SetValueWithoutNotify(10);
    // The second 60 changes nothing, 150 is stored as 100, and 200 is limited to the same 100, so
    // two events remain.
    EXPECT_EQ(changes, (std::vector<float>{60, 100}));
    EXPECT_FLOAT_EQ(slider.value(), 10);
}

TEST_F(SliderTest, MovingALimitPastTheValueMovesItAndRaisesTheEvent) {
    slider.SetMaxValue(100);
    slider.SetValue(80);
    changes.clear();
    // Pulls the value from 80 down to 50. Raising the maximum afterwards does not bring 80 back,
    // and the minimum of 70 then pushes the value up from 50.
    slider.SetMaxValue(50);
    slider.SetMaxValue(200);  // the value stays at 50
    slider.SetMinValue(70);
    EXPECT_EQ(changes, (std::vector<float>{50, 70}));
    // The value sits on the new minimum: (70 - 70) / (200 - 70) = 0.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

TEST_F(SliderTest, LoadsFromTheSceneWithoutRaisingAndLimitsAnOutOfRangeValue) {
    Load(slider, {{"value", 150}, {"minValue", 0}, {"maxValue", 100}});
    EXPECT_FLOAT_EQ(slider.value(), 100);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, RefusesAMinimumAboveTheMaximumInTheScene) {
    try {
        Load(slider, {{"minValue", 5}, {"maxValue", 1}});
        FAIL() << "loaded";
    } catch (const FieldError& e) {
        // Load adds a field name to errors from a field's own loading, but passes on errors from
        // the final Validate as they are.
        EXPECT_EQ(e.where(), "/maxValue");
        EXPECT_NE(std::string(e.what()).find("below minValue"), std::string::npos) << e.what();
    }
}

}  // namespace
