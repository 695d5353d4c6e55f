// Money and ammunition through the game manager, and sales at a trade point.
#include "game/items/GameManager.h"

#include "../PlayFixture.h"
#include "engine/scene/Resources.h"
#include "game/items/TradePoint.h"
#include "game/train/Burner.h"

using namespace engine;

namespace {

// Starts each test in the wired-up game after one frame, with no items added under the holder.
class Money : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
        Frames(1);
    }
};

TEST_F(Money, GainsAndPaymentsAreNotifiedInTheSameGreenAndTheLabelFollows) {
    const struct {
        int start, amount;
        const char* text;
        int after;
    } cases[] = {{40, 25, "+25$", 65}, {10, -10, "-10$", 0}, {5, 0, "+0$", 5}};
    // Each case sets the balance itself, so none depends on the one before. A payment carries its
    // own minus sign, while zero is shown with a plus.
    for (const auto& c : cases) {
        GameData::money = c.start;
        gameManager->AddMoney(c.amount);
        ASSERT_FALSE(notifications->notifications().empty());
        const Ref<TextLabel> shown = notifications->notifications().back();
        EXPECT_EQ(shown->text(), c.text);
        EXPECT_EQ(shown->color(), (Color{0, 0.7f, 0, 1}));
        EXPECT_EQ(GameData::money, c.after);
        EXPECT_EQ(Text("Money").text(), " $ " + std::to_string(c.after));
    }
}

TEST_F(Money, TheReservesAreKeptByKindAndOtherKindsChangeNothingButAreStillNotified) {
    using I = Item::Type;
    GameData::AddAmmoByType(I::Revolver, 5);
    GameData::AddAmmoByType(I::Rifle, 3);
    // A negative amount takes from the reserve: 3 less 1 leaves 2.
    GameData::AddAmmoByType(I::Rifle, -1);
    EXPECT_EQ(GameData::GetAmmoByType(I::Revolver), 5);
    EXPECT_EQ(GameData::GetAmmoByType(I::Rifle), 2);
    for (I other : {I::None, I::Bag, I::Shovel}) EXPECT_EQ(GameData::GetAmmoByType(other), 0);

    gameManager->AddAmmoByType(I::Shovel, 4);  // no held item: no label either
    EXPECT_EQ(GameData::revolverAmmo, 5);
    EXPECT_EQ(GameData::rifleAmmo, 2);
    EXPECT_FALSE(Object("AmmoUI").activeSelf());
    EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"+4 ShovelAmmo"});  // no text for that key: the key
}

TEST_F(Money, DisablingControlLeavesTheInteractionAndTheAimRunning) {
    gameManager->DisableControl();
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(playerController->enabled());
    EXPECT_FALSE(itemHolder->enabled());
    // Looking at things and interacting with them do not depend on the three components switched
    // off above.
    EXPECT_TRUE(interaction->enabled());
    EXPECT_TRUE(selection->enabled());
    gameManager->EnableControl();
    EXPECT_TRUE(controller->enabled() && playerController->enabled() && itemHolder->enabled());
}

// A trigger that sells what enters it, and the firebox that burns it.
class Trade : public Money {
protected:
    GameObject& Zone(const std::string& name, Vec3 at) {
        GameObject& g = Make(name);
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider>().SetIsTrigger(true);
        g.GetComponent<BoxCollider>()->SetSize({2, 2, 2});
        return g;
    }
    // A loose object from the item templates, resting well away from everything.
    InteractableObject& Loose(const char* item, Vec3 at = {40, 0, 40}) {
        GameObject* g = scene().Instantiate(Resources::Load(std::string("Items/") + item), at, IdentityQuat(),
                                            &here->transform());
        // Without gravity the object stays where it is put, so it enters a zone only when a test
        // moves it there.
        g->GetComponent<Rigidbody>()->SetUseGravity(false);
        return *g->GetComponent<InteractableObject>();
    }
    // The frame lets physics notice the entry. Delays in the tests below count from the end of
    // this call.
    void Into(InteractableObject& o, GameObject& zone) {
        o.transform().SetPosition(zone.transform().position());
        Frames(1);
    }
};

TEST_F(Trade, AGoldBarIsSoldHalfASecondLaterAndCompletesATradeTaskForItsKind) {
    // Replaces the task list with a single task, so an index of 1 means that it is done.
    Field(*tutorial, "tasks", Json::parse(R"([{"type": "Trade", "itemType": "GoldBar"}])"));
    GameObject& point = Zone("Trade", {-20, 0, 0});
    Add<TradePoint>(point);
    InteractableObject& bar = Loose("GoldBar");
    bar.SetEnabled(false);  // a just-dropped object sells too
    GameData::money = 5;
    Into(bar, point);
    // Reads as null once the object is destroyed, which a plain pointer would not.
    const Ref<GameObject> barObject = &bar.gameObject();
    Frames(3);
    // Three frames after the entry the sale is still pending; the fourth completes it and 5 plus
    // 40 makes 45.
    EXPECT_EQ(GameData::money, 5);
    EXPECT_NE(barObject, nullptr);
    Frames(1);
    EXPECT_EQ(GameData::money, 45);
    EXPECT_EQ(NotificationTexts().back(), "+40$");
    EXPECT_EQ(tutorial->currentTaskIndex, 1);
    Frames(1);
    // The object outlasts its sale and is gone a frame later.
    EXPECT_EQ(barObject, nullptr);
}

TEST_F(Trade, ASaleOfAnObjectThatIsGoneBeforeItsTimeSellsNothing) {
    GameObject& point = Zone("Trade", {-20, 0, 0});
    Add<TradePoint>(point);
    InteractableObject& bar = Loose("GoldBar");
    Into(bar, point);
    scene().Destroy(&bar.gameObject());  // picked up, burnt or gone with its location
    // Runs well past the four frames a sale takes, so one that wrongly went through would show.
    Frames(8);
    EXPECT_EQ(GameData::money, 0);
    EXPECT_TRUE(NotificationTexts().empty());
}

// The second entry schedules a sale of its own, which finds the object already sold.
TEST_F(Trade, LeavingAndEnteringAgainBeforeTheSaleStillSellsOnce) {
    GameObject& point = Zone("Trade", {-20, 0, 0});
    Add<TradePoint>(point);
    InteractableObject& bar = Loose("GoldBar");
    Into(bar, point);
    // Leaving does not cancel the sale already scheduled.
    bar.transform().SetPosition({40, 0, 40});
    Frames(1);
    Into(bar, point);
    // Long enough for both scheduled sales to come due. A second payment would make 80 and add
    // another notification.
    Frames(8);
    EXPECT_EQ(GameData::money, 40);
    EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"+40$"});
}

TEST_F(Trade, TheFireboxBurnsAnyInteractableAndItsFuelComesHalfASecondLater) {
    Field(*tutorial, "tasks", Json::parse(R"([{"type": "Burn", "itemType": "Coal"}])"));
    trainManager->currentFuel = 10;
    GameObject& box = Zone("Firebox", {-20, 0, 0});
    Add<Burner>(box);
    InteractableObject& bar = Loose("GoldBar");
    Into(bar, box);
    EXPECT_EQ(tutorial->currentTaskIndex, 0);  // burning gold leaves a coal task open
    InteractableObject& coal = Loose("Coal", {40, 0, -40});
    Into(coal, box);
    EXPECT_EQ(tutorial->currentTaskIndex, 1);  // at once
    // The task is complete on entry, but the fuel is still the 10 it started with.
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 10 - 0);
    const Ref<GameObject> barObject = &bar.gameObject(), coalObject = &coal.gameObject();
    // The gold went in a frame before the coal, so at this point its object is gone while the
    // coal's fuel has only just arrived.
    Frames(4);
    EXPECT_EQ(barObject, nullptr);
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 35);  // 0 for the gold, 25 for the coal
    Frames(1);
    // The coal follows the same course one frame behind the gold.
    EXPECT_EQ(coalObject, nullptr);
}

}  // namespace
