/*
 * Checks that a Toggle changes state and raises onValueChanged alike for a setter call and for a
 * click. The fixture records each value the event carries. The tests compare that record with
 * isOn, and for scene-bound calls they compare the order of lines in the Journal.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"

using namespace engine;
using uitest::Journal;

namespace {

class ToggleTest : public uitest::UiTest {
protected:
    ToggleTest() : toggle(Make("Music").AddComponent<Toggle>()) {
        toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    }
    Toggle& toggle;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, SetterRaisesTheEventOnlyWhenTheStateChanges) {
    ASSERT_TRUE(toggle.isOn());
    // The toggle starts on, so this is no change and raises nothing.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    // A list with the single element false: the last change back to on was made silently.
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(ToggleTest, AClickFlipsItAndRaisesTheEventLikeTheSetter) {
    EXPECT_TRUE(UiInput::Click(toggle));
    EXPECT_TRUE(UiInput::Click(toggle));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, AClickDoesNothingWhenItCannotBePressed) {
    toggle.interactable = false;
    EXPECT_FALSE(UiInput::Click(toggle));
    toggle.interactable = true;
    // The toggle's own flag is on again here, so the refusal comes from the group alone.
    toggle.gameObject().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_FALSE(UiInput::Click(toggle));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, SceneBoundCallSeesTheNewState) {
    // The bound operation reads the toggle itself, as a music switch does.
    Make("Settings").AddComponent<uitest::Switchboard>();
    Load(toggle, {{"isOn", false},
                  {"onValueChangedCalls",
                   Json::parse(R"([{"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])")}});
    EXPECT_TRUE(changes.empty());  // loading raises nothing
    // Reads the toggle and ignores the argument, which shows that the new state is stored before
    // the event goes out. It is added after loading, and the scene-bound call still runs ahead of
    // it.
    toggle.onValueChanged.AddListener([this](bool) { Journal().push_back(toggle.isOn() ? "on" : "off"); });

    toggle.SetIsOn(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.MusicToggle", "on"}));
}

}  // namespace
