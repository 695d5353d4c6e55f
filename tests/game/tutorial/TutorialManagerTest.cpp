// The tutorial's arrow, its advice line, the task events and tasks whose target is gone.
#include "game/tutorial/TutorialManager.h"

#include "../PlayFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tutorial/OffscreenUIIcon.h"
#include "game/tutorial/TutorialArrow.h"

using namespace engine;

namespace {

// Adds an arrow with its icon and an advice line to the play scene and links them to the tutorial.
// The tests can then follow one task through message, arrow and outline.
class TutorialFlow : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        {
            Scene::ActivationBatch batch(scene());
            BuildPlay();
            GameObject& a = Make("Arrow");
            a.AddComponent<SpriteRenderer>();
            a.AddComponent<OffscreenUIIcon>();
            arrow = &a.AddComponent<TutorialArrow>();
            advice = &Label("Advice", &hudManager->transform(), false);
            // An alpha of 0.9 and a tint other than white, so a test can see that the tint is kept
            // while the alpha ends at 1.
            advice->SetColor({1, 0.8f, 0.2f, 0.9f});
        }
        // Links are given by object name, so both objects have to exist by now.
        Field(*tutorial, "tutorialArrow", "Arrow");
        Field(*tutorial, "adviceMessage", "Advice");
        coal = &Interactable("Coal", {40, 0, 40});
        gold = &Interactable("Gold", {-40, 0, 40}, 3, InteractableObject::Type::GoldBar);
        lever = &Interactable("Lever", {0, 0, 60});
        // Lets the new components start; the arrow's icon is made in this frame.
        Frames(1);
    }
    void Tasks(const std::string& json) { Field(*tutorial, "tasks", Json::parse(json)); }
    bool ArrowShown() const { return arrow->gameObject().activeSelf(); }
    Vec3 ArrowAt() const { return arrow->transform().position(); }

    TutorialArrow* arrow = nullptr;
    TextLabel* advice = nullptr;
    InteractableObject* coal = nullptr;
    InteractableObject* gold = nullptr;
    InteractableObject* lever = nullptr;
};

// The middle task has no targetObject, so the arrow has nothing to point at between the coal and
// the lever.
const char* kThreeTasks = R"([
    {"type": "Pick", "targetObject": "Coal", "message": "tutorial_pick_coal"},
    {"type": "Trade", "itemType": "GoldBar", "message": "tutorial_sell_gold"},
    {"type": "Interaction", "targetObject": "Lever", "message": "tutorial_start_engine"}])";

TEST_F(TutorialFlow, TheArrowFollowsTheTasksWithTargetsAndGoesWithEachCompletion) {
    Tasks(kThreeTasks);
    tutorial->SetTask();
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(arrow->currentTarget(), &coal->gameObject());
    // The coal is at (40, 0, 40), so the arrow stands at (40, 2, 40) before any frame has moved
    // it.
    EXPECT_EQ(ArrowAt(), (coal->transform().position() + Vec3{0, 2, 0}));
    EXPECT_EQ(coal->gameObject().GetComponent<Outline>()->outlineColor(), (Color{0, 1, 0, 1}));

    tutorial->HandlePickTask(*coal);
    EXPECT_FALSE(ArrowShown());
    // The next task is shown two seconds after a completion; the message checked below would not
    // be there earlier.
    Seconds(2);
    EXPECT_EQ(taskMessage->text(), "Sell the gold bar at the trade point");
    EXPECT_FALSE(ArrowShown());  // a task without a target leaves the arrow as it was

    tutorial->HandleTradeTask(*gold);
    Seconds(2);
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(arrow->currentTarget(), &lever->gameObject());
}

TEST_F(TutorialFlow, ShowingTheTaskAgainPlacesTheArrowAnewAsALanguageChangeDoes) {
    Tasks(kThreeTasks);
    tutorial->SetTask();
    Seconds(0.5f);
    coal->transform().SetPosition({40, 5, 40});
    tutorial->SetTask();
    // The coal's new height of 5 plus 2. The half second of bobbing before the second SetTask
    // leaves no trace.
    EXPECT_EQ(ArrowAt(), (Vec3{40, 7, 40}));
}

struct EventCase {
    int index;
    const char* event;
};

class TaskEventName : public TutorialFlow, public ::testing::WithParamInterface<EventCase> {};

TEST_P(TaskEventName, IsTheIndexWithAtLeastFourDigits) {
    std::string list = "[";
    // Fills the list up to and including the tested index, so index 11 needs 12 entries and the
    // tested task is the last one.
    for (int i = 0; i <= GetParam().index; ++i) list += std::string(i ? "," : "") + R"({"type": "Burn", "itemType": "Coal"})";
    Tasks(list + "]");
    tutorial->currentTaskIndex = GetParam().index;
    LogCapture log;
    tutorial->HandleBurnTask(*coal);
    EXPECT_TRUE(log.Contains(std::string("Event ") + GetParam().event + " reported"));
}

// Shorter numbers are padded with zeros to four digits and longer ones are not cut: 11 becomes
// 0011, 12345 keeps all five digits.
INSTANTIATE_TEST_SUITE_P(Indices, TaskEventName,
                         ::testing::Values(EventCase{0, "task_0000_completed"}, EventCase{11, "task_0011_completed"},
                                           EventCase{999, "task_0999_completed"},
                                           EventCase{12345, "task_12345_completed"}));

TEST_F(TutorialFlow, ATargetDestroyedBeforeItsTaskIsReachedIsPassedOverWithoutAnEvent) {
    Tasks(R"([{"type": "Trade", "itemType": "GoldBar", "message": "tutorial_sell_gold"},
              {"type": "Pick", "targetObject": "Coal", "message": "tutorial_pick_coal"},
              {"type": "Interaction", "targetObject": "Lever", "message": "tutorial_start_engine"}])");
    LogCapture log;
    tutorial->SetTask();
    // The coal goes while the trade task is still the current one, so its loss changes nothing
    // until the tutorial moves on.
    scene().Destroy(&coal->gameObject());
    Frames(1);
    tutorial->HandleTradeTask(*gold);
    Seconds(2);
    // After the trade the index goes from 0 past 1 to 2 within the usual two seconds; passing over
    // a task costs no extra delay.
    EXPECT_EQ(tutorial->currentTaskIndex, 2);
    EXPECT_EQ(taskMessage->text(), "Pull the lever to start the engine");
    EXPECT_EQ(arrow->currentTarget(), &lever->gameObject());
    EXPECT_TRUE(log.Contains("task_0000_completed"));
    EXPECT_FALSE(log.Contains("task_0001_completed"));
    // Later tasks keep their own numbers: the lever reports 0002 although task 1 never reported.
    tutorial->HandleInteractionTask(*lever);
    EXPECT_TRUE(log.Contains("task_0002_completed"));
}

TEST_F(TutorialFlow, ATargetDestroyedWhileItsTaskIsShownBringsTheNextTaskAtOnce) {
    Tasks(kThreeTasks);
    tutorial->SetTask();
    scene().Destroy(&coal->gameObject());
    // Two frames are 0.25 s, far less than the delay after a completion, so a lost target moves
    // the tutorial on directly.
    Frames(2);
    EXPECT_EQ(tutorial->currentTaskIndex, 1);
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());
    EXPECT_EQ(taskMessage->text(), "Sell the gold bar at the trade point");
    EXPECT_FALSE(ArrowShown());
}

TEST_F(TutorialFlow, ATargetDestroyedBeforeTheIntroClickShowsNothingUntilTheTutorialStarts) {
    Tasks(kThreeTasks);
    scene().Destroy(&coal->gameObject());
    // Losing the target must not start the tutorial by itself. SetTask does that below, and it
    // steps over the lost task in the same call, with no frame in between.
    Frames(2);
    EXPECT_FALSE(taskMessage->gameObject().activeSelf());
    tutorial->SetTask();
    EXPECT_EQ(taskMessage->text(), "Sell the gold bar at the trade point");
}

TEST_F(TutorialFlow, AKindTaskWhoseArrowTargetIsGoneStillCompletes) {
    // Here targetObject just tells the arrow where to point, while itemType decides the
    // completion. Any gold bar will do, so the loss of the coal does not make the task impossible
    // and it is not passed over.
    Tasks(R"([{"type": "Burn", "targetObject": "Coal", "itemType": "GoldBar", "message": "tutorial_burn_coal"}])");
    scene().Destroy(&coal->gameObject());
    Frames(1);
    tutorial->SetTask();
    EXPECT_TRUE(taskMessage->gameObject().activeSelf());
    tutorial->HandleBurnTask(*gold);
    EXPECT_EQ(tutorial->currentTaskIndex, 1);
}

// Uses an engine of its own and the real loader instead of a fixture, so the game types have to be
// registered before the JSON names one. The Burn task without a target is accepted; the
// Interaction task after it is refused, and the error has to name the file, the path down to the
// second task and the reason.
TEST(TutorialScene, APickOrPushTaskWithoutItsObjectIsRefusedWhereItStands) {
    Log::SetEchoToStderr(false);
    RegisterGameTypes();
    Engine engine;
    const Json scene = Json::parse(R"({"objects": [{"name": "Tutorial", "components": [{"type": "TutorialManager",
        "fields": {"tasks": [{"type": "Burn", "itemType": "Coal"}, {"type": "Interaction", "message": "m"}]}}]}]})");
    try {
        SceneLoader::LoadJson(engine.scene(), scene, "tutorial.json");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("tutorial.json"), std::string::npos) << what;
        EXPECT_NE(what.find("/objects/0/components/0/fields/tasks/1/targetObject"), std::string::npos) << what;
        EXPECT_NE(what.find("Interaction task needs"), std::string::npos) << what;
    }
    // The switch is static and outlives this test, so it is turned back on for those that follow.
    Log::SetEchoToStderr(true);
}

TEST_F(TutorialFlow, AdviceShowsOpaqueUntilItsDeadlineThenFadesAndIsHiddenInItsColour) {
    tutorial->ShowAdviceMessage("Mind the gap", 1);
    EXPECT_TRUE(advice->gameObject().activeSelf());
    EXPECT_EQ(advice->text(), "Mind the gap");
    EXPECT_FLOAT_EQ(advice->alpha(), 1);
    Seconds(1);
    // Exactly one second has passed. The fade begins after the deadline, not on it.
    EXPECT_FLOAT_EQ(advice->alpha(), 1);  // not yet past the deadline
    Frames(3);
    EXPECT_LT(advice->alpha(), 1);
    EXPECT_TRUE(advice->gameObject().activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(advice->gameObject().activeSelf());
    // The fade takes the alpha down, but the hidden label is left at 1 with its own tint, so a
    // later message does not start out transparent.
    EXPECT_EQ(advice->color(), (Color{1, 0.8f, 0.2f, 1}));
}

TEST_F(TutorialFlow, NewAdviceDuringAFadeOutShowsForItsFullTime) {
    tutorial->ShowAdviceMessage("first", 0.5f);
    // 0.375 s past the first deadline: the label is partly faded but still active, which is the
    // state the second message has to interrupt.
    Seconds(0.875f);
    ASSERT_LT(advice->alpha(), 1);
    tutorial->ShowAdviceMessage("second", 2);
    EXPECT_FLOAT_EQ(advice->alpha(), 1);
    // The test above shows a label gone 0.875 s after its deadline. The first fade would therefore
    // have hidden this one by now if it were still running.
    Seconds(1.5f);
    EXPECT_TRUE(advice->gameObject().activeSelf());
    EXPECT_EQ(advice->text(), "second");
    EXPECT_FLOAT_EQ(advice->alpha(), 1);
    // Three seconds after the second message and one past its deadline, so its own fade has run to
    // the end.
    Seconds(1.5f);
    EXPECT_FALSE(advice->gameObject().activeSelf());
}

}  // namespace
