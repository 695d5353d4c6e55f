// The five handlers that complete the current task, and what a completion does.
#include "game/tutorial/TutorialManager.h"

#include "../PlayFixture.h"

using namespace engine;

namespace {

// Two coals of the same type and one gold bar let the tests tell tasks bound to one object from
// tasks bound to a kind of item.
class Tutorial : public PlayFixture {
protected:
    using T = InteractableObject::Type;
    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
        coal = &Interactable("Coal", {40, 0, 40});
        otherCoal = &Interactable("OtherCoal", {-40, 0, 40});
        gold = &Interactable("Gold", {40, 0, -40}, 3, T::GoldBar);
        Frames(1);
    }
    // Replaces the whole list but leaves currentTaskIndex alone, so a test that loads a second
    // list has to set the index itself.
    void Tasks(const char* json) { Field(*tutorial, "tasks", Json::parse(json)); }

    InteractableObject* coal = nullptr;
    InteractableObject* otherCoal = nullptr;
    InteractableObject* gold = nullptr;
};

// Pick and Interaction tasks compare the object itself, so OtherCoal does not complete a task for
// Coal. Trade, Buy and Burn compare the item type, so OtherCoal does complete a Burn task for
// Coal. In both groups the handler has to belong to the task's type.
TEST_F(Tutorial, EachHandlerCompletesOnlyItsOwnKindOfTaskForTheMatchingObject) {
    using Handler = void (*)(TutorialManager&, const InteractableObject&);
    // The lambdas capture nothing, so they convert to plain function pointers and fit into the
    // table of cases.
    const Handler pick = [](TutorialManager& t, const InteractableObject& o) { t.HandlePickTask(o); };
    const Handler trade = [](TutorialManager& t, const InteractableObject& o) { t.HandleTradeTask(o); };
    const Handler buy = [](TutorialManager& t, const InteractableObject& o) { t.HandleBuyTask(o); };
    const Handler burn = [](TutorialManager& t, const InteractableObject& o) { t.HandleBurnTask(o); };
    const Handler push = [](TutorialManager& t, const InteractableObject& o) { t.HandleInteractionTask(o); };
    const struct {
        const char* task;
        Handler handler;
        const char* object;
        bool completes;
    } cases[] = {
        {R"({"type": "Pick", "targetObject": "Coal"})", pick, "Coal", true},
        {R"({"type": "Pick", "targetObject": "Coal"})", pick, "OtherCoal", false},
        {R"({"type": "Pick"})", pick, "Coal", false},
        {R"({"type": "Pick", "targetObject": "Coal"})", push, "Coal", false},
        {R"({"type": "Interaction", "targetObject": "Coal"})", push, "Coal", true},
        {R"({"type": "Trade", "itemType": "GoldBar"})", trade, "Gold", true},
        {R"({"type": "Trade", "itemType": "GoldBar"})", burn, "Gold", false},
        {R"({"type": "Buy", "itemType": "GoldBar"})", buy, "Gold", true},
        {R"({"type": "Burn", "itemType": "Coal"})", burn, "OtherCoal", true},
        {R"({"type": "Burn", "itemType": "Coal"})", burn, "Gold", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " with " + c.object);
        // A completing case leaves the index at 1, past its one-task list, and the next case would
        // then have no task. No frame runs inside the loop, so the delayed showing of a next task
        // plays no part.
        tutorial->currentTaskIndex = 0;
        Tasks((std::string("[") + c.task + "]").c_str());
        c.handler(*tutorial, *Object(c.object).GetComponent<InteractableObject>());
        EXPECT_EQ(tutorial->currentTaskIndex, c.completes ? 1 : 0);
    }
}

TEST_F(Tutorial, ACompletionHidesTheTaskResetsTheOutlineReportsAndShowsTheNextTwoSecondsLater) {
    LogCapture log;
    Tasks(R"([{"type": "Pick", "targetObject": "Coal", "message": "tutorial_pick_coal"},
              {"type": "Burn", "itemType": "Coal", "message": "tutorial_burn_coal"}])");
    tutorial->SetTask();
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());
    EXPECT_EQ(taskMessage->text(), "Pick up the coal");
    Outline& outline = *coal->gameObject().GetComponent<Outline>();
    // Puts the outline into a highlighted state by hand, with a width of its own, to show what a
    // completion resets and what it leaves.
    outline.SetEnabled(true);
    outline.SetOutlineColor({0, 1, 0, 1});
    outline.SetOutlineWidth(5);

    tutorial->HandlePickTask(*coal);
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
    EXPECT_FALSE(outline.enabled());
    EXPECT_EQ(outline.outlineColor(), kWhite);
    EXPECT_EQ(outline.outlineMode(), OutlineMode::OutlineVisible);
    // The width is the one setting checked here that the completion does not touch.
    EXPECT_EQ(outline.outlineWidth(), 5);
    EXPECT_TRUE(log.Contains("Event task_0000_completed reported"));
    // 1.875 s is one 0.125 s frame short of the two-second delay, so the message is still hidden;
    // the next frame reaches it.
    Seconds(1.875f);
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
    Frames(1);
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());
    EXPECT_EQ(taskMessage->text(), "Throw the coal into the firebox");

    // The other coal serves as well, since a Burn task goes by item type.
    tutorial->HandleBurnTask(*otherCoal);
    EXPECT_TRUE(log.Contains("Event task_0001_completed reported"));
    tutorial->HandleBurnTask(*coal);  // the tutorial is over
    // Two tasks were completed and the index stands just past the list. A further call neither
    // raises it nor reports an event.
    EXPECT_EQ(tutorial->currentTaskIndex, 2);
    // Longer than the two-second delay, so a message scheduled by mistake would have appeared by
    // now.
    Seconds(3);
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
}

TEST_F(Tutorial, AnIndexOutsideTheListMeansNoTask) {
    LogCapture log;
    Tasks(R"([{"type": "Burn", "itemType": "Coal", "message": "tutorial_burn_coal"}])");
    // The nearest values on either side of a list with one entry. Both SetTask and the handler
    // have to leave them as they are, without clamping to 0 or moving on.
    for (int index : {-1, 1}) {
        tutorial->currentTaskIndex = index;
        tutorial->SetTask();
        tutorial->HandleBurnTask(*coal);
        EXPECT_EQ(tutorial->currentTaskIndex, index);
    }
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("completed"));
}

TEST_F(Tutorial, AStartingIndexFromTheSceneReportsItsOwnNumber) {
    LogCapture log;
    Tasks(R"([{"type": "Pick"}, {"type": "Pick"}, {"type": "Trade", "itemType": "GoldBar"}])");
    // Skips two tasks that were never completed. The event says 0002, so its number comes from the
    // index and not from a count of completions.
    tutorial->currentTaskIndex = 2;
    tutorial->HandleTradeTask(*gold);
    EXPECT_TRUE(log.Contains("Event task_0002_completed reported"));
}

TEST_F(Tutorial, ATaskEntryWithAnUnknownKeyIsALoadError) {
    try {
        Tasks(R"([{"type": "Pick"}, {"type": "Pick", "target": "Coal"}])");
        // Reached only if loading did not throw, which would mean the misspelt key was silently
        // ignored.
        ADD_FAILURE() << "loaded";
    } catch (const FieldError& e) {
        // The path gives the entry's position in the list, counted from 0, and then the offending
        // key.
        EXPECT_EQ(e.where(), "/1/target");
    }
}

}  // namespace
