/*
 * Checks calls that a scene file binds to a widget's event: how they are read, refused, stored and
 * run. Bind loads a JSON list into the button's onClickCalls, a click on the button runs the list,
 * and the Switchboard operations leave their names in the Journal. Mistakes in the JSON stop the
 * load with a FieldError that holds a path, whereas trouble at run time goes to the log and the
 * click carries on with the next call.
 */
#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"

using namespace engine;
using uitest::Journal;

namespace {

class SceneCalls : public uitest::UiTest {
protected:
    SceneCalls() : settings(Make("Settings")), button(Make("Language").AddComponent<Button>()) {
        // Calls name a component on their target, so Settings needs a Switchboard for its
        // operations to be reached.
        settings.AddComponent<uitest::Switchboard>();
    }
    // Goes through the same field loading as a scene file, so a bad call throws FieldError out of
    // here.
    void Bind(const char* calls) { Load(button, {{"onClickCalls", Json::parse(calls)}}); }

    GameObject& settings;
    Button& button;
};

TEST_F(SceneCalls, CallOperationsByNameWithOrWithoutAnArgument) {
    Bind(R"([{"target": "Settings", "component": "Switchboard", "operation": "SelectLanguage", "argument": "Russian"},
             {"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    UiInput::Click(button);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.SelectLanguage(Russian)", "Settings.MusicToggle"}));
}

TEST_F(SceneCalls, RunOnATargetThatIsInactive) {
    Bind(R"([{"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    // Switched off after binding, so what counts is that the click itself does not skip an
    // inactive target.
    settings.SetActive(false);
    UiInput::Click(button);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Settings.MusicToggle"});
}

TEST_F(SceneCalls, StoreAsTheyWereLoaded) {
    const Json calls = Json::parse(
        R"([{"target": "Settings", "component": "Switchboard", "operation": "SelectLanguage", "argument": "English"},
            {"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    Load(button, {{"onClickCalls", calls}});
    // Targets are stored as object names by the fixture's NameStore, which is the form they were
    // loaded from, so the two documents can be compared whole.
    EXPECT_EQ(Store(button, "onClickCalls"), calls);
}

// A list of calls that must be refused. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores. The path must match exactly, the message only
// in part.
struct BadCall {
    const char* name;
    const char* calls;
    const char* where;
    const char* message;
};

class BadSceneCalls : public SceneCalls, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadSceneCalls, AreRefusedNamingTheFieldAndTheProblem) {
    const BadCall& c = GetParam();
    try {
        Bind(c.calls);
        FAIL() << "loaded";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.where(), c.where);
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A refused load must leave no call behind that a later click could run.
    EXPECT_TRUE(button.onClick.calls.empty());
}

// The path starts at the field, then gives the index of the call and the key at fault. A missing
// argument is reported at "operation", the key that asks for it, and a missing operation at the
// call as a whole. A missing target is still reported under "target", and a misspelled key under
// its own spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneCalls,
    ::testing::Values(
        BadCall{"NotAList", R"({"target": "Settings"})", "/onClickCalls", "expected an array"},
        BadCall{"NotAnObject", R"([5])", "/onClickCalls/0", "expected a call"},
        BadCall{"UnknownComponent", R"([{"target": "Settings", "component": "Mixer", "operation": "MusicToggle"}])",
                "/onClickCalls/0/component", "unknown component type \"Mixer\""},
        BadCall{"UnknownOperation", R"([{"target": "Settings", "component": "Switchboard", "operation": "Jump"}])",
                "/onClickCalls/0/operation", "Switchboard has no operation \"Jump\""},
        BadCall{"OperationNeedsAnArgument",
                R"([{"target": "Settings", "component": "Switchboard", "operation": "SelectLanguage"}])",
                "/onClickCalls/0/operation", "needs a string \"argument\""},
        BadCall{"OperationTakesNoArgument",
                R"([{"target": "Settings", "component": "Switchboard", "operation": "MusicToggle", "argument": "x"}])",
                "/onClickCalls/0/argument", "takes no argument"},
        BadCall{"ArgumentNotAString",
                R"([{"target": "Settings", "component": "Switchboard", "operation": "SelectLanguage", "argument": 3}])",
                "/onClickCalls/0/argument", "expected a string argument"},
        BadCall{"NoTarget", R"([{"component": "Switchboard", "operation": "MusicToggle"}])", "/onClickCalls/0/target",
                "needs a \"target\""},
        BadCall{"UnknownTarget", R"([{"target": "Nowhere", "component": "Switchboard", "operation": "MusicToggle"}])",
                "/onClickCalls/0/target", "no object \"Nowhere\""},
        BadCall{"NoOperation", R"([{"target": "Settings", "component": "Switchboard"}])", "/onClickCalls/0",
                "a call needs \"operation\""},
        BadCall{"MisspelledKey",
                R"([{"target": "Settings", "component": "Switchboard", "operaton": "MusicToggle"}])",
                "/onClickCalls/0/operaton", "unknown key \"operaton\""}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SceneCalls, ThatCannotRunAreLoggedAndTheOthersStillRun) {
    // Has no Switchboard. The call still loads, because the object and the component type are both
    // known, and the lack of the component shows when the click looks for it.
    Make("Other");
    Bind(R"([{"target": "Settings", "component": "Switchboard", "operation": "Fail"},
             {"target": "Other", "component": "Switchboard", "operation": "MusicToggle"},
             {"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    button.onClick.AddListener([] { Journal().push_back("listener"); });

    UiInput::Click(button);
    // The line begins with the widget, by object name and type, so that the scene entry can be
    // found, and ends with the text of the exception.
    EXPECT_TRUE(log.Contains("Language (Button): the scene-bound call Settings (Switchboard).Fail failed: mixer missing"));
    EXPECT_TRUE(log.Contains("Other (Switchboard).MusicToggle finds no Switchboard on Other"));
    // The failed call and the one without its component leave no line, and the listener added in
    // code runs after the scene-bound calls.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.MusicToggle", "listener"}));
}

// Whatever an operation throws stays inside the click; the event is whole afterwards, so
// a listener added later runs on the next click.
TEST_F(SceneCalls, ThatThrowSomethingOtherThanAnExceptionAreLoggedToo) {
    // FailOddly throws an int, which a handler for std::exception would not catch.
    Bind(R"([{"target": "Settings", "component": "Switchboard", "operation": "FailOddly"},
             {"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    EXPECT_TRUE(UiInput::Click(button));
    EXPECT_TRUE(log.Contains("Language (Button): the scene-bound call Settings (Switchboard).FailOddly failed"));
    button.onClick.AddListener([] { Journal().push_back("listener"); });
    UiInput::Click(button);
    // MusicToggle runs on both clicks. The listener was added between them and so appears once, at
    // the end.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Settings.MusicToggle", "Settings.MusicToggle", "listener"}));
}

TEST_F(SceneCalls, ToADestroyedTargetAreLoggedAndSkipped) {
    Bind(R"([{"target": "Settings", "component": "Switchboard", "operation": "MusicToggle"}])");
    scene().Destroy(&settings);
    // Runs a frame between the destruction and the click, so that the button is left with a call
    // whose target is gone.
    engine.Step();

    // The click still counts as delivered, even though its one call could not run.
    EXPECT_TRUE(UiInput::Click(button));
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log.Contains("has no target"));
}

}  // namespace
