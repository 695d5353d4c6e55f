/*
 * Checks how an EventTrigger turns simulated pointer presses and releases into calls of its
 * entries. The tests add entries in code or load them as scene fields, send input through UiInput,
 * and compare the Journal that the listeners write to. The result of a UiInput call tells whether
 * the trigger received the input. Journal is one list for the whole process, so a test that sends
 * a second input either clears it in between or counts the earlier lines in.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiInput.h"

using namespace engine;
using uitest::Journal;

namespace {

class EventTriggerTest : public uitest::UiTest {
protected:
    EventTriggerTest() : trigger(Make("Interact").AddComponent<EventTrigger>()) {}
    // Makes a new entry on each call, even for a kind that already has one, and copies the text
    // into the listener, which outlives this argument.
    void Note(EventTriggerType id, std::string what) {
        trigger.AddEntry(id).callback.AddListener([what] { Journal().push_back(what); });
    }
    EventTrigger& trigger;
};

TEST_F(EventTriggerTest, PointerDownAndUpRunTheirOwnEntriesInListOrder) {
    Note(EventTriggerType::PointerDown, "down 1");
    Note(EventTriggerType::PointerUp, "up");
    Note(EventTriggerType::PointerDown, "down 2");

    EXPECT_TRUE(UiInput::PointerDown(trigger));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down 1", "down 2"}));
    Journal().clear();
    EXPECT_TRUE(UiInput::PointerUp(trigger));
    EXPECT_EQ(Journal(), std::vector<std::string>{"up"});
}

TEST_F(EventTriggerTest, DoesNothingWhenThePointerCannotReachIt) {
    Note(EventTriggerType::PointerDown, "down");
    Note(EventTriggerType::PointerUp, "up");

    trigger.gameObject().SetActive(false);
    EXPECT_FALSE(UiInput::PointerDown(trigger));
    trigger.gameObject().SetActive(true);
    trigger.SetEnabled(false);
    EXPECT_FALSE(UiInput::PointerUp(trigger));
    trigger.SetEnabled(true);
    auto& group = trigger.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_FALSE(UiInput::PointerDown(trigger));
    EXPECT_TRUE(Journal().empty());

    // Not being interactable is for buttons and toggles; the pointer still gets here.
    group.blocksRaycasts = true;
    group.interactable = false;
    EXPECT_TRUE(UiInput::PointerDown(trigger));
    EXPECT_EQ(Journal(), std::vector<std::string>{"down"});
}

TEST_F(EventTriggerTest, AListenerMayReplaceTheEntriesWhileTheyRun) {
    trigger.AddEntry(EventTriggerType::PointerDown).callback.AddListener([this] {
        Journal().push_back("replacer");
        // The list is emptied and refilled while the press is still being delivered. Delivery has
        // to hold on to the entries it began with, or "second" would be lost and this listener
        // could be destroyed in mid-call.
        trigger.triggers = {};
        for (int i = 0; i < 8; ++i) trigger.AddEntry(EventTriggerType::PointerUp);
    });
    Note(EventTriggerType::PointerDown, "second");

    UiInput::PointerDown(trigger);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"replacer", "second"}));
    // This press meets eight PointerUp entries and no PointerDown one, so the journal stays at two
    // lines.
    UiInput::PointerDown(trigger);
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(EventTriggerTest, LoadsEntriesWithSceneBoundCalls) {
    Make("Player").AddComponent<uitest::Switchboard>();
    Load(trigger, {{"triggers", Json::parse(R"([
        {"eventID": "PointerUp", "calls": [{"target": "Player", "component": "Switchboard", "operation": "MusicToggle"}]},
        {"eventID": "PointerDown"}])")}});
    ASSERT_EQ(trigger.triggers.size(), 2u);
    EXPECT_EQ(trigger.triggers[1].eventID, EventTriggerType::PointerDown);

    UiInput::PointerUp(trigger);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Player.MusicToggle"});
}

TEST_F(EventTriggerTest, RefusesAnUnknownEventKind) {
    try {
        Load(trigger, {{"triggers", Json::parse(R"([{"eventID": "PointerClick"}])")}});
        FAIL() << "loaded";
    } catch (const FieldError& e) {
        // Load puts the field name in front of the path from the list: "/triggers", then
        // "/0/eventID".
        EXPECT_EQ(e.where(), "/triggers/0/eventID");
        EXPECT_NE(std::string(e.what()).find("\"PointerClick\""), std::string::npos) << e.what();
    }
}

}  // namespace
