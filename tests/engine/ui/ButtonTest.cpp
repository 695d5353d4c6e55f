/*
 * Checks when a simulated press reaches a Button and what happens to its onClick listeners when it
 * does. A table of cases takes one small menu, changes a single aspect of it and compares the
 * result of UiInput::Click with the number of listener calls. The second group works on a lone
 * button and uses the shared Journal to check the order of calls, failing listeners and changes to
 * the list during a click.
 */
#include <functional>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiInput.h"

using namespace engine;
using uitest::Journal;

namespace {

// Canvas > Panel > Play, with a canvas group on the panel.
struct Menu {
    GameObject* canvas;
    GameObject* panel;
    GameObject* play;
    CanvasGroup* group;
    Button* button;
};

struct PressCase {
    // Becomes part of the test's name in gtest, so it must be unique and made of letters and
    // digits only.
    const char* name;
    // Runs after the menu is built and the listener added, just before the click. The engine is
    // passed along for the case that destroys an object through the scene.
    std::function<void(Menu&, Engine&)> setup;
    bool reaches;
};

// Combines the UI fixture with a gtest parameter, so that each case gets an engine and a menu of
// its own.
class ButtonPress : public uitest::UiTest, public ::testing::WithParamInterface<PressCase> {
protected:
    Menu menu() {
        Menu m;
        m.canvas = &Make("Canvas");
        m.panel = &Make("Panel", m.canvas);
        m.play = &Make("Play", m.panel);
        // The group sits on the parent, not on the button, so cases that change it show that a
        // group's settings reach down to its children.
        m.group = &m.panel->AddComponent<CanvasGroup>();
        m.button = &m.play->AddComponent<Button>();
        return m;
    }
};

TEST_P(ButtonPress, ReachesOnlyAButtonAPlayerCouldPress) {
    Menu m = menu();
    int clicks = 0;
    m.button->onClick.AddListener([&] { ++clicks; });
    GetParam().setup(m, engine);
    // The return value and the listener count are checked separately: a refused press must not
    // call anyone, and an accepted one must call the listener exactly once.
    EXPECT_EQ(UiInput::Click(*m.button), GetParam().reaches);
    EXPECT_EQ(clicks, GetParam().reaches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPress,
    ::testing::Values(
        PressCase{"Plain", [](Menu&, Engine&) {}, true},
        PressCase{"OwnObjectInactive", [](Menu& m, Engine&) { m.play->SetActive(false); }, false},
        PressCase{"AncestorInactive", [](Menu& m, Engine&) { m.canvas->SetActive(false); }, false},
        PressCase{"ComponentDisabled", [](Menu& m, Engine&) { m.button->SetEnabled(false); }, false},
        PressCase{"DisabledThenEnabledAgain",
                  [](Menu& m, Engine&) {
                      // Shows that disabling leaves no lasting trace: after being enabled again
                      // the button takes presses as before.
                      m.button->SetEnabled(false);
                      m.button->SetEnabled(true);
                  },
                  true},
        PressCase{"NotInteractable", [](Menu& m, Engine&) { m.button->interactable = false; }, false},
        PressCase{"ParentGroupNotInteractable", [](Menu& m, Engine&) { m.group->interactable = false; }, false},
        PressCase{"OwnGroupNotInteractable",
                  [](Menu& m, Engine&) { m.play->AddComponent<CanvasGroup>().interactable = false; }, false},
        PressCase{"RootGroupNotInteractable",
                  [](Menu& m, Engine&) { m.canvas->AddComponent<CanvasGroup>().interactable = false; }, false},
        PressCase{"GroupLetsPressesThrough", [](Menu& m, Engine&) { m.group->blocksRaycasts = false; }, false},
        PressCase{"DisabledGroupCountsForNothing",
                  [](Menu& m, Engine&) {
                      // The group would block the press if it counted; disabling the component
                      // must lift that, although its flag remains false.
                      m.group->interactable = false;
                      m.group->SetEnabled(false);
                  },
                  true},
        PressCase{"TransparentGroupStillTakesPresses", [](Menu& m, Engine&) { m.group->SetAlpha(0); }, true},
        PressCase{"Destroyed",
                  [](Menu& m, Engine& e) {
                      // Gone at once; its memory stays until the end of the next frame.
                      e.scene().DestroyImmediate(m.play);
                  },
                  false}),
    [](const auto& tc) { return std::string(tc.param.name); });

class ButtonEvents : public uitest::UiTest {
protected:
    // The base fixture is constructed first, so Make already works in this initialiser. The
    // reference stays bound to the one button of the test.
    ButtonEvents() : button(Make("Play").AddComponent<Button>()) {}
    Button& button;
};

TEST_F(ButtonEvents, SceneCallsRunFirstThenListenersInTheOrderAdded) {
    Make("Settings").AddComponent<uitest::Switchboard>();
    // Binds a call through scene data: the object by name, then the component on it, then the
    // operation. Such calls are kept apart from listeners added in code and run before them.
    Load(button, {{"onClickCalls", {{{"target", "Settings"}, {"component", "Switchboard"}, {"operation", "MusicToggle"}}}}});
    button.onClick.AddListener([] { Journal().push_back("first"); });
    button.onClick.AddListener([] { Journal().push_back("second"); });

    ASSERT_TRUE(UiInput::Click(button));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.MusicToggle", "first", "second"}));
}

TEST_F(ButtonEvents, AThrowingListenerIsLoggedAndTheRestStillRun) {
    button.onClick.AddListener([] { throw std::runtime_error("boom"); });
    button.onClick.AddListener([] { Journal().push_back("after"); });

    UiInput::Click(button);
    // The message names the object, the component type and the event, followed by the exception's
    // text, so that a failure can be traced to its button.
    EXPECT_TRUE(log.Contains("Play (Button): a listener of onClick failed: boom"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"after"});
}

TEST_F(ButtonEvents, AListenerAddedDuringAClickWaitsForTheNextClick) {
    // Adds to the listener list while that list is being run, so the click must keep to the
    // listeners it began with.
    button.onClick.AddListener([this] {
        Journal().push_back("adder");
        button.onClick.AddListener([] { Journal().push_back("added"); });
    });
    UiInput::Click(button);
    EXPECT_EQ(Journal(), std::vector<std::string>{"adder"});
    UiInput::Click(button);
    // The second click runs the adder again and then the listener added by the first click. The
    // one added just now waits in turn, so there is one "added" and not two.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"adder", "adder", "added"}));
}

TEST_F(ButtonEvents, RemoveAllListenersDuringAClickTakesEffectAfterIt) {
    Make("Settings").AddComponent<uitest::Switchboard>();
    Load(button, {{"onClickCalls", {{{"target", "Settings"}, {"component", "Switchboard"}, {"operation", "MusicToggle"}}}}});
    // Empties the list from inside one of its own listeners. The click under way still reaches
    // "later", which comes after it.
    button.onClick.AddListener([this] {
        Journal().push_back("remover");
        button.onClick.RemoveAllListeners();
    });
    button.onClick.AddListener([] { Journal().push_back("later"); });

    UiInput::Click(button);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.MusicToggle", "remover", "later"}));
    // Scene-bound calls are not included in this count, so it is 0 although one of them remains.
    EXPECT_EQ(button.onClick.listenerCount(), 0);
    UiInput::Click(button);  // the scene-bound call stays
    EXPECT_EQ(Journal().back(), "Settings.MusicToggle");
    // Three entries from the first click and one from the second, which found only the scene-bound
    // call.
    EXPECT_EQ(Journal().size(), 4u);
}

}  // namespace
