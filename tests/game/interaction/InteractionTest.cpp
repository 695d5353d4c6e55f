// Picking, pushing and hold-to-buy through the E key and the interaction button, and the
// carried inventory with its drops.
#include "game/interaction/PlayerInteractionController.h"

#include "../PlayFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiInput.h"
#include "game/items/Gun.h"
#include "game/train/TrainStarter.h"

using namespace engine;

namespace {

// A gun without its firing: the holder's equipping and the ammunition label need only its clip.
class HeldGun : public Gun {
public:
    void Action() override {}
};

class Interaction : public PlayFixture {
protected:
    using T = InteractableObject::Type;

    void SetUp() override {
        PlayFixture::SetUp();
        BuildPlay();
        // One frame lets the components start before the HUD is switched to its game state.
        Frames(1);
        hudManager->ShowGameHud();  // the interaction button among the controls
    }
    InputScript& Keys() { return engine.Service<InputSystem>().Script(); }
    // An object in aim, 3 units ahead of the camera.
    InteractableObject& Aimed(T type, InteractableObject::Interaction use = InteractableObject::Interaction::Pick) {
        InteractableObject& o = Interactable(NameOf(type), {0, 1.6f, 3}, 3, type);
        o.interaction = use;
        Frames(1);
        EXPECT_EQ(selection->lastInteractableObject.get(), &o);
        return o;
    }
    void PressE() {
        Keys().Tap(KeyCode::E);
        // A tap is pressed in one frame and released in the next, so both are over when this
        // returns.
        Frames(2);
    }
    EventTrigger& Button() { return *Object("InteractionButton").GetComponent<EventTrigger>(); }
    Item& AddItem(Item& item, Item::Type type, const std::string& slot) {
        item.type = type;
        Field(item, "hudItem", slot);
        return item;
    }
    // Makes a gun under the holder together with a hidden HUD slot named after it, which equipping
    // can then show. Any type but Revolver becomes a rifle. The owned flag is set after the
    // component has been added.
    HeldGun& Gun(Item::Type type, bool owned) {
        GameObject& g = Make(std::string(Item::Type::Revolver == type ? "Revolver" : "Rifle"), holder);
        Ui(g.name() + "Slot", &hudManager->transform(), false);
        HeldGun& gun = Add<HeldGun>(g);
        AddItem(gun, type, g.name() + "Slot");
        gun.isEquiped = owned;
        return gun;
    }
};

TEST_F(Interaction, PickingCoalCarriesItWithANotificationALogLineAndThePickSound) {
    LogCapture log;
    // A Ref instead of a pointer: the pick destroys the object, and the last check reads that as
    // null.
    const Ref<GameObject> coal = &Aimed(T::Coal).gameObject();
    PressE();
    EXPECT_EQ(selection->inventory, std::vector<T>{T::Coal});
    EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"+ Coal"});
    EXPECT_TRUE(log.Contains("[SelectionManager][AddToInventory][inventory]: Coal"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"pick"});
    EXPECT_EQ(coal, nullptr);
}

TEST_F(Interaction, AnObjectThatIsNotDestroyableGivesItsEffectOnEveryPickAndStays) {
    InteractableObject& cash = Aimed(T::Cash);
    cash.moneyValue = 5;
    // The object survives the first press and stays in aim, so the second pays again: 5 + 5 = 10.
    cash.isDestroyable = false;
    PressE();
    PressE();
    EXPECT_EQ(GameData::money, 10);
    EXPECT_TRUE(Alive(&cash.gameObject()));
    EXPECT_EQ(Text("Money").text(), " $ 10");
}

TEST_F(Interaction, NothingInAimMeansTheKeyAndTheButtonDoNothing) {
    PressE();
    // The button does take the press; there is just no object for it to act on.
    EXPECT_TRUE(UiInput::PointerDown(Button()));
    Frames(2);
    EXPECT_TRUE(selection->inventory.empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Interaction, ABuyHoldOfExactlyThePriceBuysAfterOneSecondAndEndsThere) {
    // The money equals the price, so the check has to accept equality.
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    Keys().KeyDown(KeyCode::E);
    Frames(7);  // 7/8 s with the key-down frame
    EXPECT_EQ(GameData::money, 10);
    EXPECT_FLOAT_EQ(progress->fillAmount(), 0.875f);
    // The eighth frame completes 8 × 0.125 = 1 s.
    Frames(1);
    EXPECT_EQ(GameData::money, 0);
    // The payment is announced before the item, so it is also the entry at index 0 whose colour is
    // checked next.
    EXPECT_EQ(NotificationTexts(), (std::vector<std::string>{"-10$", "+ Gold bar"}));
    EXPECT_EQ(notifications->notifications()[0]->color(), (Color{0, 0.7f, 0, 1}));
    EXPECT_EQ(selection->inventory, std::vector<T>{T::GoldBar});
    EXPECT_EQ(progress->fillAmount(), 0);
    // Still held: nothing more happens until the next press.
    GameData::money = 50;
    Frames(1);
    // Affordable and in aim for 2 s with the key still down, yet not bought: only a new press
    // starts a hold.
    InteractableObject& next = Aimed(T::Oil, InteractableObject::Interaction::Buy);
    next.price = 1;
    Frames(16);
    EXPECT_EQ(GameData::money, 50);
}

TEST_F(Interaction, ReleasingEarlyBuysNothingAndEmptiesTheFill) {
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    // The release is set seven frames after the press, just before the hold would be complete.
    Keys().KeyDown(KeyCode::E).Then(7).KeyUp(KeyCode::E);
    // 1.5 s in all, longer than a full hold, so a hold that outlived the release would have bought
    // by now.
    Frames(12);
    EXPECT_EQ(GameData::money, 10);
    EXPECT_TRUE(selection->inventory.empty());
    EXPECT_EQ(progress->fillAmount(), 0);
    EXPECT_TRUE(Alive(&bar.gameObject()));
}

TEST_F(Interaction, WithTheClockStoppedTheHoldDoesNotAdvance) {
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    Time::SetTimeScale(0);
    // The press is taken while the clock stands still, and the hold stays at 0. After the restart
    // eight frames complete it without another press.
    Keys().KeyDown(KeyCode::E);
    Frames(40);
    EXPECT_EQ(GameData::money, 10);
    EXPECT_EQ(progress->fillAmount(), 0);
    Time::SetTimeScale(1);
    Frames(8);
    EXPECT_EQ(GameData::money, 0);
}

TEST_F(Interaction, TheKeyAndTheButtonShareOneHold) {
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    // The button begins this hold and is not released before the tap.
    ASSERT_TRUE(UiInput::PointerDown(Button()));
    Frames(4);
    Keys().Tap(KeyCode::E);  // its release ends the hold the button began... and its press begins another
    Frames(1);
    EXPECT_GT(progress->fillAmount(), 0);
    // The key's release empties the fill although the button is still down, so there is one hold
    // and not one for each input.
    Frames(1);
    EXPECT_EQ(progress->fillAmount(), 0);
    Keys().KeyDown(KeyCode::E);
    Frames(4);
    // The same the other way round: the button's release ends the hold begun with the key. Another
    // eight frames would otherwise have completed it.
    ASSERT_TRUE(UiInput::PointerUp(Button()));
    Frames(8);
    EXPECT_EQ(GameData::money, 10);
    EXPECT_TRUE(selection->inventory.empty());
}

TEST_F(Interaction, MovingAwayDuringTheHoldStillBuysTheCapturedObject) {
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    Keys().KeyDown(KeyCode::E);
    Frames(2);
    // Out of aim after 2 of the 8 frames. The hold keeps the object it started with and does not
    // ask the selection again.
    bar.transform().SetPosition({40, 0, 40});
    // Taken before the purchase destroys the object, so that its end can be checked.
    const Ref<GameObject> barObject = &bar.gameObject();
    Frames(6);
    EXPECT_EQ(GameData::money, 0);
    EXPECT_EQ(barObject, nullptr);
}

TEST_F(Interaction, AnObjectGoneDuringTheHoldIsNotBoughtAndTheHoldEnds) {
    GameData::money = 10;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    Keys().KeyDown(KeyCode::E);
    Frames(3);
    // Destroyed after 3 of the 8 frames: the money is still untouched then, because the price is
    // taken only when a hold completes.
    scene().Destroy(&bar.gameObject());  // with its location
    Frames(8);
    EXPECT_EQ(GameData::money, 10);
    EXPECT_TRUE(selection->inventory.empty());
    EXPECT_TRUE(NotificationTexts().empty());
    EXPECT_EQ(progress->fillAmount(), 0);
}

TEST_F(Interaction, TooLittleMoneyShowsTheRefusalAndStartsNoHold) {
    GameData::money = 9;
    InteractableObject& bar = Aimed(T::GoldBar, InteractableObject::Interaction::Buy);
    bar.price = 10;
    Keys().KeyDown(KeyCode::E);
    // Two seconds with the key down. The price is checked at the press, 9 against 10, so the fill
    // never starts to grow.
    Frames(16);
    EXPECT_TRUE(messageLabel->gameObject().activeSelf());
    EXPECT_EQ(messageLabel->text(), "Not enough money");
    EXPECT_EQ(GameData::money, 9);
    EXPECT_EQ(progress->fillAmount(), 0);
}

TEST_F(Interaction, APushGoesToTheTutorialThenTheLeverThenPlaysThePushSound) {
    InteractableObject& lever = Aimed(T::TrainStarter, InteractableObject::Interaction::Push);
    // The target is the object's name, which Aimed takes from the type.
    Field(*tutorial, "tasks", Json::parse(R"([{"type": "Interaction", "targetObject": "TrainStarter"}])"));
    // This component is what gives the lever its effect when pushed; here it starts the train's
    // engine.
    Add<TrainStarter>(lever.gameObject());
    controller->isOnTrain = true;
    PressE();
    EXPECT_EQ(tutorial->currentTaskIndex, 1);
    EXPECT_TRUE(trainManager->isEngineRunning);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"push"});
}

TEST_F(Interaction, APushOnAnObjectThatCannotBePushedDoesNothing) {
    // Unlike the starter above, this object gets no component that answers a push. The task stays
    // where it is and there is no sound, although the task names this very object.
    Aimed(T::BridgeLever, InteractableObject::Interaction::Push);
    Field(*tutorial, "tasks", Json::parse(R"([{"type": "Interaction", "targetObject": "BridgeLever"}])"));
    PressE();
    EXPECT_EQ(tutorial->currentTaskIndex, 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Interaction, PickingAWeaponEquipsItWithOnlyTheEquipSoundAndASecondAddsItsClipToTheReserve) {
    HeldGun& revolver = Gun(Item::Type::Revolver, false);
    // The first round equips the revolver and adds no cartridges. The second finds it already
    // owned and turns its clip of 6 into reserve, so there is one notification for two picks.
    for (int pick = 0; pick < 2; ++pick) {
        InteractableObject& pickup = Aimed(T::Revolver);
        // The object's type says what is picked up, and this field says which gun it belongs to;
        // both have to be set.
        pickup.itemType = Item::Type::Revolver;
        PressE();
    }
    EXPECT_TRUE(revolver.isEquiped);
    EXPECT_TRUE(Object("RevolverSlot").activeSelf());
    EXPECT_EQ(GameData::revolverAmmo, 6);
    // The equip sound takes the place of the pick sound in both rounds.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"equip", "equip"}));
    EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"+6 Revolver cartridges"});
}

TEST_F(Interaction, CartridgesGoToTheirReserveAndTheLabelOfTheHeldGunOfThatKind) {
    HeldGun& revolver = Gun(Item::Type::Revolver, true);
    HeldGun& rifle = Gun(Item::Type::Rifle, true);
    revolver.currentAmmo = 2;
    GameData::revolverAmmo = 4;
    // The revolver is in hand, so the label is refreshed with its clip of 2 and the new reserve of
    // 4 + 6 = 10.
    itemHolder->currentItem = &revolver.gameObject();
    InteractableObject& box = Aimed(T::RevolverAmmo);
    box.itemType = Item::Type::Revolver;
    box.ammoValue = 6;
    PressE();
    EXPECT_EQ(GameData::revolverAmmo, 10);
    EXPECT_TRUE(Object("AmmoUI").activeSelf());
    EXPECT_EQ(Text("AmmoText").text(), "2/10");
    EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"+6 Revolver cartridges"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"pick"});

    // Setting the field directly does not refresh the label. The reserve still grows to 16 with
    // the next box, but the label keeps the old numbers because the cartridges are not the
    // rifle's.
    itemHolder->currentItem = &rifle.gameObject();
    InteractableObject& more = Aimed(T::RevolverAmmo);
    more.itemType = Item::Type::Revolver;
    more.ammoValue = 6;
    PressE();
    EXPECT_EQ(GameData::revolverAmmo, 16);
    EXPECT_EQ(Text("AmmoText").text(), "2/10");  // the rifle's label is not touched
}

TEST_F(Interaction, BuyingARevolverPaysCompletesTheBuyTaskThenEquipsIt) {
    HeldGun& revolver = Gun(Item::Type::Revolver, false);
    Field(*tutorial, "tasks", Json::parse(R"([{"type": "Buy", "itemType": "Revolver"}])"));
    GameData::money = 30;
    InteractableObject& offer = Aimed(T::Revolver, InteractableObject::Interaction::Buy);
    offer.itemType = Item::Type::Revolver;
    offer.price = 25;
    Keys().KeyDown(KeyCode::E);
    // One second, a full hold: 30 - 25 = 5 is left, and the gun goes through the same equipping as
    // a picked one.
    Frames(8);
    EXPECT_EQ(GameData::money, 5);
    EXPECT_EQ(tutorial->currentTaskIndex, 1);
    EXPECT_TRUE(revolver.isEquiped);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"equip"});
}

// The carried inventory: a stack of types, dropped again from the templates.
class Inventory : public Interaction {
protected:
    // Picks one object of the type and insists that the original is gone; otherwise a later search
    // by name could find it instead of the dropped copy.
    void Carry(T type) {
        const Ref<GameObject> picked = &Aimed(type).gameObject();
        PressE();
        ASSERT_EQ(picked, nullptr);
    }
    GameObject* Dropped(const std::string& name) {
        for (GameObject* g : {scene().FindObjectByName(name)})
            if (g && g->transform().parent() != holder) return g;
        return nullptr;
    }
};

TEST_F(Inventory, TheLastPickIsTheFirstDropWithItsNotificationAndLogLines) {
    LogCapture log;
    Carry(T::Coal);
    Carry(T::GoldBar);
    EXPECT_TRUE(log.Contains("[SelectionManager][AddToInventory][inventory]: Coal, GoldBar"));
    // Forgets the sounds of the two picks, so that only the drops are counted from here on.
    sfx->ClearRequests();

    // Takes the last entry: Coal, GoldBar becomes Coal.
    selection->RemoveFromInventory();
    GameObject* bar = scene().FindObjectByName("GoldBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetComponent<InteractableObject>()->moneyValue, 40);  // the template's values
    EXPECT_EQ(NotificationTexts().back(), "- Gold bar");
    EXPECT_TRUE(log.Contains("[SelectionManager][RemoveFromInventory][inventory]: Coal"));
    EXPECT_EQ(selection->inventory, std::vector<T>{T::Coal});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"drop"});

    selection->RemoveFromInventory();
    EXPECT_EQ(log.Count("[SelectionManager][RemoveFromInventory][inventory]: "), 2);
    // Contains looks for a part of a message and would also accept the earlier line that ends in
    // "Coal". Comparing whole messages finds the one line whose list is empty.
    bool bare = false;
    for (const LogEntry& e : log.Entries()) bare |= e.message == "[SelectionManager][RemoveFromInventory][inventory]: ";
    EXPECT_TRUE(bare);
    EXPECT_TRUE(selection->inventory.empty());

    log.Clear();
    const size_t shown = NotificationTexts().size();
    selection->RemoveFromInventory();  // nothing carried: nothing at all
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(NotificationTexts().size(), shown);
    // Still the two sounds of the real drops; the call on an empty inventory adds none.
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(Inventory, ADropIsThrownForwardAndCannotBeAimedAtForHalfASecond) {
    Carry(T::Coal);
    // The player's own movement is added to the throw, so the result has to be more than the plain
    // 5 of the forward push.
    controller->velocity = {0, 0, 1};
    selection->RemoveFromInventory();
    GameObject* coal = scene().FindObjectByName("Coal");
    ASSERT_NE(coal, nullptr);
    EXPECT_EQ(coal->transform().parent(), &here->transform());
    // The copy appears one unit ahead of the player.
    EXPECT_NEAR(coal->transform().position().z, 1, 1e-4f);
    EXPECT_NEAR(coal->GetComponent<Rigidbody>()->velocity().z, 6, 1e-3f);  // (forward × 5 + velocity) / mass 1
    auto* object = coal->GetComponent<InteractableObject>();
    // A disabled component counts as no object for the aim, which keeps the drop from being picked
    // up again at once.
    EXPECT_FALSE(object->enabled());
    // 0.375 s, still short of the half second; the next frame reaches exactly 0.5 s and enables
    // it.
    Frames(3);
    EXPECT_FALSE(object->enabled());
    Frames(1);
    EXPECT_TRUE(object->enabled());
}

TEST_F(Inventory, ADropFromThePlayerOnTheTrainRidesWithTheTrain) {
    Carry(T::Coal);
    controller->isOnTrain = true;
    selection->RemoveFromInventory();
    GameObject* coal = scene().FindObjectByName("Coal");
    ASSERT_NE(coal, nullptr);
    // No frame has passed since the drop, so the parent comes from the player's state and not from
    // a contact with the deck.
    EXPECT_EQ(coal->transform().parent(), train);
}

TEST_F(Inventory, ATypeWithoutATemplateIsKeptInsteadOfLost) {
    LogCapture log;
    Carry(T::Oil);  // the test resources hold no "Items/Oil"
    selection->RemoveFromInventory();
    // A type leaves the inventory only if a copy can be made, so a failed drop costs the player
    // nothing.
    EXPECT_EQ(selection->inventory, std::vector<T>{T::Oil});
    EXPECT_TRUE(log.Contains("no template at \"Items/Oil\""));
}

}  // namespace
