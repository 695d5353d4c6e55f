// The aim step, reach, descriptions and riding on the train, through real casts and contacts.
#include "../PlayFixture.h"
#include "engine/physics/Physics.h"
#include "game/common/SetupManager.h"

using namespace engine;

namespace {

// The camera looks along +z from a height of 1.6 above the player, so an object at {0, 1.6, z}
// lies on the line of aim while the player stands at the origin.
class Aim : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
    }
    // The name line stands for the whole prompt.
    bool Prompt() { return Object("InteractionText").activeSelf(); }
    static bool Lit(const InteractableObject& o) { return o.gameObject().GetComponent<Outline>()->enabled(); }
};

TEST_F(Aim, AnObjectOutOfReachShowsNothingUntilThePlayerWalksIn) {
    // The last argument is the reach. At z = 6 the coal is within the length of the cast but 6
    // units from a player with a reach of 2, so only the reach can keep the prompt away.
    InteractableObject& coal = Interactable("Coal", {0, 1.6f, 6}, 2);
    Frames(2);
    EXPECT_FALSE(coal.playerInRange);
    EXPECT_FALSE(Prompt());
    EXPECT_FALSE(Lit(coal));
    EXPECT_EQ(selection->lastInteractableObject.get(), nullptr);

    // Now 1.5 units away along z, inside the reach of 2.
    player->SetPosition({0, 0, 4.5f});
    Frames(1);  // the reach trigger's contact comes in the frame's physics step, before the aim
    EXPECT_TRUE(coal.playerInRange);
    EXPECT_TRUE(Prompt());
    EXPECT_EQ(Text("InteractionText").text(), "Coal");
    EXPECT_EQ(Text("InteractionDescription").text(), "");  // no description: the line is left alone
    EXPECT_TRUE(Lit(coal));
    EXPECT_EQ(selection->lastInteractableObject.get(), &coal);

    player->SetPosition({0, 0, -10});
    Frames(2);
    EXPECT_FALSE(coal.playerInRange);
}

TEST_F(Aim, OnlyTheSweptSphereCountsAndWallsDoNotBlockIt) {
    // Reach covers the player everywhere; only the cast decides.
    InteractableObject& far = Interactable("Far", {0, 1.6f, 9.3f}, 20);  // its face at 9.05: beyond 8 + 1
    GameObject& wall = Make("Wall");
    wall.transform().SetPosition({0, 1.6f, 2});
    wall.AddComponent<BoxCollider>().SetSize({4, 4, 0.2f});
    Frames(2);
    EXPECT_EQ(selection->lastInteractableObject.get(), nullptr);
    // Its face is now at 8.25, below the limit of 9, and the wall at z = 2 still stands between.
    far.transform().SetPosition({0, 1.6f, 8.5f});
    Frames(2);
    EXPECT_EQ(selection->lastInteractableObject.get(), &far);  // behind the wall, still aimed at
}

TEST_F(Aim, LosingTheAimKeepsEverythingForStrictlyMoreThanATenthOfASecond) {
    // The usual frame of 1/8 s is already longer than the delay of 0.1 s, so it could not show the
    // case of equality.
    engine.SetFrameDelta(0.1f);  // times add up exactly: a frame is exactly the delay
    InteractableObject& coal = Interactable("Coal", {0, 1.6f, 3});
    Frames(1);  // hit at 0.1 s
    ASSERT_EQ(selection->lastInteractableObject.get(), &coal);
    coal.transform().SetPosition({20, 1.6f, 3});  // out of the line of sight from the next physics step on
    Frames(1);  // 0.2 s: exactly the delay since the last hit
    EXPECT_TRUE(Prompt());
    EXPECT_TRUE(Lit(coal));
    EXPECT_EQ(selection->lastInteractableObject.get(), &coal);
    // 0.3 s, so 0.2 s since the last hit: more than the delay, and the prompt, the outline and the
    // selection go together.
    Frames(1);
    EXPECT_FALSE(Prompt());
    EXPECT_FALSE(Lit(coal));
    EXPECT_EQ(selection->lastInteractableObject.get(), nullptr);
}

TEST_F(Aim, WithTheClockStoppedALostAimStays) {
    InteractableObject& coal = Interactable("Coal", {0, 1.6f, 3});
    Frames(2);
    // The delay is measured in game time, which stands still, so the time since the last hit never
    // exceeds it.
    Time::SetTimeScale(0);
    coal.transform().SetPosition({20, 1.6f, 3});
    // Hands the new position to physics directly, so that the casts really miss while the clock is
    // stopped; hits at the old place would keep the aim for the wrong reason.
    Physics::SyncTransforms();
    Frames(8);
    EXPECT_TRUE(Prompt());
    EXPECT_EQ(selection->lastInteractableObject.get(), &coal);
}

TEST_F(Aim, TheAimMovesBetweenObjectsAtOnceAndAHighlightedOneStaysLit) {
    InteractableObject& near = Interactable("Near", {0, 1.6f, 3});
    InteractableObject& other = Interactable("Other", {20, 1.6f, 3});
    // A highlighted object keeps its outline when the aim leaves, unlike the other one.
    other.isHighlighted = true;
    Frames(2);
    ASSERT_EQ(selection->lastInteractableObject.get(), &near);
    near.transform().SetPosition({-20, 1.6f, 3});
    other.transform().SetPosition({0, 1.6f, 3});
    Frames(2);
    EXPECT_EQ(selection->lastInteractableObject.get(), &other);
    EXPECT_FALSE(Lit(near));
    EXPECT_TRUE(Lit(other));
    other.transform().SetPosition({20, 1.6f, 3});
    // Three frames are 0.375 s, well past the delay of 0.1 s, so the selection is empty and only
    // the highlight keeps the outline on.
    Frames(3);
    EXPECT_EQ(selection->lastInteractableObject.get(), nullptr);
    EXPECT_TRUE(Lit(other));
}

TEST_F(Aim, AnOutlineSwitchedOffElsewhereComesBackOnlyWithANewAim) {
    InteractableObject& coal = Interactable("Coal", {0, 1.6f, 3});
    Frames(2);
    // The aim stays on the object. The outline is lit only when an object becomes the aimed one,
    // so the following frames do not switch it on again.
    coal.gameObject().GetComponent<Outline>()->SetEnabled(false);  // a completed tutorial task
    Frames(3);
    EXPECT_FALSE(Lit(coal));
    EXPECT_EQ(selection->lastInteractableObject.get(), &coal);
    coal.transform().SetPosition({20, 1.6f, 3});
    // Long enough for the aim to be dropped; without that, coming back would not count as a new
    // aim.
    Frames(3);
    coal.transform().SetPosition({0, 1.6f, 3});
    Frames(2);
    EXPECT_TRUE(Lit(coal));
}

TEST_F(Aim, ADisabledOrDestroyedObjectCountsAsNone) {
    InteractableObject& coal = Interactable("Coal", {0, 1.6f, 3});
    // The collider is still in the line of aim, but a disabled component counts as no object.
    // Dropped items rely on this to stay out of aim at first.
    coal.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(selection->lastInteractableObject.get(), nullptr);
    coal.SetEnabled(true);
    Frames(1);
    ASSERT_EQ(selection->lastInteractableObject.get(), &coal);
    scene().Destroy(&coal.gameObject());
    Frames(3);
    EXPECT_FALSE(Alive(selection->lastInteractableObject.get()));
    EXPECT_FALSE(Prompt());
}

TEST_F(Aim, OnlyTheTaggedPlayerIsInReach) {
    InteractableObject& coal = Interactable("Coal", {30, 0, 30});
    GameObject& cow = Make("Cow");
    cow.transform().SetPosition({30, 0, 30});
    // A body and a collider let the cow touch the reach trigger as the player does, so only the
    // missing tag can keep it out.
    cow.AddComponent<Rigidbody>().SetIsKinematic(true);
    cow.AddComponent<BoxCollider>();
    Frames(2);
    EXPECT_FALSE(coal.playerInRange);
}

TEST_F(Aim, EachKindDescribesItselfAsTheHudShowsIt) {
    using T = InteractableObject::Type;
    using D = InteractableObject::Description;
    InteractableObject& o = Interactable("Thing", {30, 0, 30});
    struct Case {
        T type;
        D description;
        int money;
        bool engineRunning;
        std::optional<std::string> expected;
    };
    // Cash shows its amount and ignores the description it is given, and the starter reads the
    // state of the train's engine. The others map their description, and None gives no value at
    // all instead of an empty text.
    const Case cases[] = {
        {T::Cash, D::Jewel, 25, false, "25$"},
        {T::TrainStarter, D::None, 0, true, "Stop"},
        {T::TrainStarter, D::None, 0, false, "Start"},
        {T::Coal, D::None, 0, false, std::nullopt},
        {T::Coal, D::Fuel, 0, false, "Fuel"},
        {T::GoldBar, D::Jewel, 0, false, "Valuable"},
    };
    // One object is reused, so each case has to set all the values that the description may read.
    for (const Case& c : cases) {
        o.type = c.type;
        o.description = c.description;
        o.moneyValue = c.money;
        trainManager->isEngineRunning = c.engineRunning;
        EXPECT_EQ(o.GetDescription(), c.expected) << NameOf(c.type) << " " << NameOf(c.description);
    }
    o.type = T::GoldBar;
    EXPECT_EQ(o.GetItemName(), "Gold bar");
}

// Resting on the train, by the collision contacts with objects on the train's layer.
class Riding : public Aim {
protected:
    // A cube with sides of 0.5, made under the scene's own parent and not under the train, so any
    // link to the train has to come from contacts. The batch lasts until the function returns and
    // so spans all the added components.
    GameObject& Crate(Vec3 at) {
        Scene::ActivationBatch batch(scene());
        GameObject& g = Make("Crate", &here->transform());
        g.transform().SetPosition(at);
        g.AddComponent<Rigidbody>();
        g.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        g.AddComponent<InteractableObject>();
        return g;
    }
};

TEST_F(Riding, AnObjectLandingOnTheDeckRidesWithTheTrainAndStaysWhenItFallsOff) {
    GameObject& crate = Crate({0, 1, 100});
    // Time for the crate to fall from a height of 1 and settle on the deck.
    Seconds(1);
    auto* object = crate.GetComponent<InteractableObject>();
    EXPECT_TRUE(object->isOnTrain);
    EXPECT_EQ(crate.transform().parent(), train);

    // Off the side onto the ground: still a child of the train until a non-train contact begins.
    GameObject& ground = Make("Ground");
    // The box is 1 high and centred at -0.5, so its top is at 0. The crate, with its bottom at
    // 0.25, still has to fall and begins a new contact when it lands.
    ground.transform().SetPosition({10, -0.5f, 100});
    ground.AddComponent<BoxCollider>().SetSize({6, 1, 6});
    crate.transform().SetPosition({10, 0.5f, 100});
    Seconds(1);
    EXPECT_FALSE(object->isOnTrain);
    // It goes back to the parent it was made under.
    EXPECT_EQ(crate.transform().parent(), &here->transform());
}

TEST_F(Riding, TwoTrainContactsKeepItOnTheTrainWhenOneEnds) {
    // A second train object beside the deck; the crate rests across both.
    GameObject& step = Make("Step", train);
    step.SetLayer(8);
    step.transform().SetLocalPosition({0, 0.25f, 6.3f});
    step.AddComponent<BoxCollider>().SetSize({6, 0.5f, 0.6f});
    GameObject& crate = Crate({0, 0.3f, 105.75f});
    // 1.4 long and centred at z = 105.75, so it reaches from 105.05 to 106.45 and touches the deck
    // and the step at once.
    crate.GetComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 1.4f});
    Seconds(1);
    auto* object = crate.GetComponent<InteractableObject>();
    ASSERT_TRUE(object->isOnTrain);
    // The contact with the deck goes on. A flag cleared at the end of any train contact would drop
    // the crate here, so the contacts have to be told apart.
    step.transform().SetLocalPosition({0, 0.25f, 20});  // one contact ends
    Seconds(0.5f);
    EXPECT_TRUE(object->isOnTrain);
    EXPECT_EQ(crate.transform().parent(), train);
}

}  // namespace
