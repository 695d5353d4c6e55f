/*
 * Tests the pick-up notifications, which stack up as copies of a template, and the single message
 * line with its deadline. The fixture builds a small HUD with a hidden, tinted message label and
 * sets it on the manager through the type information, since the field is private. The tests then
 * advance game time and read positions, scales, colours and active flags while the entries slide,
 * fade and go. Both displays run on scaled game time, so the expected values follow from the
 * number of frames.
 */
#include "game/hud/NotificationManager.h"

#include "../GameFixture.h"
#include "engine/core/Declare.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace {

class Notifications : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject& hud = Make("Hud");
        GameObject& message = Make("Message", &hud.transform());
        messageLabel = &message.AddComponent<TextLabel>();
        // The alpha of 0.25 is there to be overwritten: a message is shown at alpha 1 and leaves
        // the label at 1, while red, green and blue have to survive.
        messageLabel->SetColor({1, 0.5f, 0, 0.25f});
        // Starts hidden, so that an active label proves that a message switched it on.
        message.SetActive(false);
        manager = &Add<NotificationManager>(hud, [&](NotificationManager& m) {
            m.notificationPrefab = Resources::Load("UI/Notification");
        });
        SetMessageLabel(*manager, messageLabel);
    }
    // The label is a private scene field: set it the way a scene file does.
    static void SetMessageLabel(NotificationManager& m, TextLabel* label);

    // Index 0 is the oldest notification; y is relative to the parent and goes down by 40 for each
    // later one.
    float Y(int i) { return manager->notifications()[static_cast<size_t>(i)]->transform().localPosition().y; }

    NotificationManager* manager = nullptr;
    TextLabel* messageLabel = nullptr;
};

// Answers each component reference with the one it was given, whatever the JSON says, so that a
// field loader can run without a scene file. The object reference is that component's own object,
// and templates resolve to an empty one.
class OneRef final : public LoadContext {
public:
    explicit OneRef(Component* c) : c_(c) {}
    GameObject* ResolveObject(const Json&) override { return &c_->gameObject(); }
    Component* ResolveComponent(const Json&, const TypeInfo&) override { return c_; }
    Template ResolveTemplate(const Json&) override { return {}; }

private:
    Component* c_;
};

void Notifications::SetMessageLabel(NotificationManager& m, TextLabel* label) {
    OneRef ctx(label);
    // The name has to match the field as it is registered. The JSON value only has to be there,
    // because the context ignores it.
    NotificationManager::StaticType().FindField("interectionMessageText")->load(m, Json("message"), ctx);
}

TEST_F(Notifications, StackOldestOnTopAndCloseUpWhenOneGoes) {
    // The three are shown at 0, 0.5 and 1 s. At 1.5 s they have settled at 0, -40 and -80.
    manager->ShowNotification("+ Coal");
    Seconds(0.5f);
    manager->ShowNotification("+ Oil");
    Seconds(0.5f);
    manager->ShowNotification("+ Cash");
    Seconds(0.5f);
    ASSERT_EQ(manager->notifications().size(), 3u);
    EXPECT_FLOAT_EQ(Y(0), 0);
    EXPECT_FLOAT_EQ(Y(1), -40);
    EXPECT_FLOAT_EQ(Y(2), -80);
    EXPECT_FLOAT_EQ(manager->notifications()[0]->transform().localPosition().x, 5);  // the template's own

    // A Ref turns null once its object is destroyed, so it can be compared after the entry has
    // left the list.
    Ref<TextLabel> first = manager->notifications()[0];
    Seconds(1.0f);  // 2.5 s after the first
    EXPECT_EQ(first, nullptr);
    ASSERT_EQ(manager->notifications().size(), 2u);
    // Time for the others to slide up: "+ Oil" goes from -40 to 0 and "+ Cash" from -80 to -40.
    Seconds(0.375f);
    EXPECT_FLOAT_EQ(Y(0), 0);
    EXPECT_FLOAT_EQ(Y(1), -40);
    // Now 3.875 s: the last one was shown at 1 s and has gone as well.
    Seconds(1.0f);
    EXPECT_TRUE(manager->notifications().empty());
}

TEST_F(Notifications, ColouredOnesShowAtOnceAndDefaultOnesFadeInInTheTemplateColour) {
    manager->ShowNotification("+ 10 $", {0, 0.7f, 0, 1});
    manager->ShowNotification("+ 6 RevolverAmmo");
    TextLabel* money = manager->notifications()[0];
    TextLabel* ammo = manager->notifications()[1];
    EXPECT_FLOAT_EQ(money->alpha(), 1);
    EXPECT_FLOAT_EQ(money->color().g, 0.7f);
    // Without a colour the text starts invisible and keeps the template's tint, here its blue of
    // 0.6; with a colour it is opaque from the first moment.
    EXPECT_FLOAT_EQ(ammo->alpha(), 0);
    EXPECT_FLOAT_EQ(ammo->color().b, 0.6f);
    EXPECT_FLOAT_EQ(money->transform().localScale().x, 0.8f);

    float largest = 0;
    // The overshoot exists only between start and end, so the scale is sampled in each frame.
    // After four frames, 0.5 s, it rests at exactly 1 and the fade-in is complete.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        largest = std::max(largest, money->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.0f);  // OutBack overshoots
    EXPECT_FLOAT_EQ(money->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(ammo->alpha(), 1);
}

TEST_F(Notifications, OnlyTheAllZeroColourKeepsTheTemplate) {
    // Black has three zero components but an alpha of 1, so it counts as a real colour; the second
    // call, with alpha 0 too, gets the template's red of 0.2.
    manager->ShowNotification("black", {0, 0, 0, 1});
    manager->ShowNotification("none", {0, 0, 0, 0});
    EXPECT_EQ(manager->notifications()[0]->color(), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(manager->notifications()[1]->color().r, 0.2f);
}

TEST_F(Notifications, MessageShowsUntilItsDeadlineThenFadesAndIsHiddenInItsColour) {
    // The clock is moved on first, so that the deadline has to be 10 + 2 = 12 s; a plain 2 would
    // be long past.
    Seconds(10);
    manager->ShowNotificationMessage("no fuel", 2);
    EXPECT_TRUE(messageLabel->gameObject().activeSelf());
    EXPECT_EQ(messageLabel->text(), "no fuel");
    EXPECT_FLOAT_EQ(messageLabel->alpha(), 1);
    Seconds(2);  // game time 12: not yet past
    EXPECT_FLOAT_EQ(messageLabel->alpha(), 1);
    Frames(1);  // 12.125: the fade starts
    Seconds(0.25f);
    EXPECT_GT(messageLabel->alpha(), 0);
    EXPECT_LT(messageLabel->alpha(), 1);
    // 0.625 s after the fade began the label is hidden, and its alpha is back at 1 so that the
    // next message starts opaque.
    Seconds(0.375f);
    EXPECT_FALSE(messageLabel->gameObject().activeSelf());
    EXPECT_EQ(messageLabel->color(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(Notifications, ASecondMessageReplacesTheTextAndTheDeadline) {
    Seconds(10);
    manager->ShowNotificationMessage("first", 2);
    Seconds(1);
    // Shown at 11 s, which moves the deadline from 12 s to 13 s.
    manager->ShowNotificationMessage("second", 2);
    Seconds(2.125f);  // 13.125: past the first deadline, not far past the second
    EXPECT_EQ(messageLabel->text(), "second");
    Seconds(0.125f);
    EXPECT_LT(messageLabel->alpha(), 1);
}

TEST_F(Notifications, AMessageDuringAFadeOutEndsTheFadeAndShowsForItsOwnTime) {
    manager->ShowNotificationMessage("first", 1);
    Seconds(1.25f);  // fading
    manager->ShowNotificationMessage("second", 2);
    // The second message runs from 1.25 s to 3.25 s and this is 2.75 s. Had the first fade gone
    // on, it would have hidden the label by now.
    Seconds(1.5f);
    EXPECT_TRUE(messageLabel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(messageLabel->alpha(), 1);
}

TEST_F(Notifications, ATemplateWithoutALabelIsReportedNotDroppedSilently) {
    LogCapture log;
    // This template loads but has no text label, so the failure appears only after a copy has been
    // made.
    manager->notificationPrefab = Resources::Load("World/Poi1");
    manager->ShowNotification("+ Coal");
    Frames(1);
    EXPECT_TRUE(manager->notifications().empty());
    // The report names the object, the component, the field, the template path and the lost text,
    // which is enough to find the faulty setting.
    EXPECT_TRUE(log.Contains("Hud (NotificationManager): notificationPrefab \"World/Poi1\" gives no text label; "
                             "notification \"+ Coal\" not shown"));
    EXPECT_EQ(scene().FindObjectByName("Poi1", true), nullptr) << "the copy is not left behind";
}

TEST_F(Notifications, NothingMovesWhileTheTimeScaleIsZero) {
    manager->ShowNotification("+ Coal");
    manager->ShowNotificationMessage("wait", 1);
    Frames(1);
    Time::SetTimeScale(0);
    // Taken in the middle of the fade-in, so even a small step of the fade during the stop would
    // show.
    const float alpha = manager->notifications()[0]->alpha();
    Seconds(10);
    ASSERT_EQ(manager->notifications().size(), 1u);
    EXPECT_FLOAT_EQ(manager->notifications()[0]->alpha(), alpha);
    EXPECT_TRUE(messageLabel->gameObject().activeSelf());
    Time::SetTimeScale(1);
    // With the clock running again, 3 s are enough for both to finish, so the stop only paused
    // them.
    Seconds(3);
    EXPECT_TRUE(manager->notifications().empty());
    EXPECT_FALSE(messageLabel->gameObject().activeSelf());
}

}  // namespace
