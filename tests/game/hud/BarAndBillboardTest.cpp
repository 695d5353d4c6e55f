/*
 * Tests a bar that passes its value to a slider and can mirror it in a label, and a billboard that
 * turns towards the main camera. The bar tests build their objects through MakeBar, which also
 * keeps the slider and the label for the checks. The billboard tests need frames to run, because
 * the turning happens there and the camera is looked up at start.
 */
#include "game/hud/Bar.h"

#include "../PlayFixture.h"
#include "game/hud/FaceCamera.h"

using namespace engine;

namespace {

class Bars : public PlayFixture {
protected:
    Bar& MakeBar(bool showValueText) {
        GameObject& g = Make("Bar");
        slider = &g.AddComponent<Slider>();
        label = &Label("Value", &g.transform());
        Bar& bar = Add<Bar>(g, [&](Bar& b) { b.showValueText = showValueText; });
        // References are given by object name: the slider sits on the bar's own object, the label
        // on its child.
        Field(bar, "slider", "Bar");
        Field(bar, "text", "Value");
        return bar;
    }
    Slider* slider = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(Bars, TheValueTextShowsWhatTheSliderKeptWithinItsLimits) {
    Bar& bar = MakeBar(true);
    bar.SetMaxValue(100);
    EXPECT_EQ(slider->maxValue(), 100);
    EXPECT_EQ(label->text(), "100");
    bar.SetValue(75);
    EXPECT_EQ(label->text(), "75");
    // Above the maximum of 100: the label has to repeat what the slider holds, not the argument.
    bar.SetValue(150);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(label->text(), "100");
}

TEST_F(Bars, WithoutValueTextTheLabelIsNeverWritten) {
    Bar& bar = MakeBar(false);
    label->SetText("HP");
    bar.SetMaxValue(100);
    bar.SetValue(40);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(label->text(), "HP");
    // An explicit text is written whatever showValueText says; the flag governs only the automatic
    // number.
    bar.SetText("low");
    EXPECT_EQ(label->text(), "low");
}

TEST_F(Bars, ABillboardTurnsItsForwardAxisToTheCameraWithWorldUpKept) {
    GameObject& eye = Make("Main Camera");
    eye.SetTag("MainView");
    eye.AddComponent<Camera>();
    // The sign is at the origin, so the direction to the camera is (1, 0, 0), and after the move
    // below it is (0, 0, -1).
    eye.transform().SetPosition({10, 0, 0});
    GameObject& sign = Make("Sign");
    Add<FaceCamera>(sign);
    Frames(1);
    EXPECT_NEAR(sign.transform().forward().x, 1, 1e-5f);
    EXPECT_NEAR(sign.transform().up().y, 1, 1e-5f);
    eye.transform().SetPosition({0, 0, -10});
    Frames(1);
    EXPECT_NEAR(sign.transform().forward().z, -1, 1e-5f);
}

TEST_F(Bars, ABillboardWithoutAMainCameraIsNeverTurned) {
    GameObject& sign = Make("Sign");
    // A turn of 30 degrees matches no direction the camera would give, so any turning would show.
    sign.transform().SetEulerAngles({0, 30, 0});
    Add<FaceCamera>(sign);
    Frames(1);
    GameObject& eye = Make("Main Camera");  // too late: the camera is taken at start
    eye.SetTag("MainView");
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_NEAR(sign.transform().eulerAngles().y, 30, 1e-3f);
}

}  // namespace
