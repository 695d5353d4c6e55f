/*
 * Checks which item is in the hand and what the HUD shows for it as items are clicked, scrolled
 * to, picked up or used. Tests set ownership and the held item through Own, run a frame, then act
 * through the select buttons, the wheel or EquipByType. The holder's currentItem is the state they
 * share: Held reads it, and item visibility, markers and buttons have to agree with it.
 */
#include "game/items/ItemHolder.h"

#include "ItemsFixture.h"

namespace {

TEST_F(ItemsFixture, TheHeldItemAloneShowsWithTheHudLayoutOfItsKind) {
    struct Case {
        Item* held;
        const char* name;
        std::vector<const char*> shown;
        bool ammo;
    };
    // The shovel shares the mobile shoot button with the guns but has its own desktop button. The
    // revolver stays last, because the ammo text checked after the loop is read while it is held.
    const Case cases[] = {
        {bag, "Bag", {"dropPCButton", "dropMobileButton"}, false},
        {shovel, "Shovel", {"attackPCButton", "shootMobileButton"}, false},
        {revolver, "Revolver", {"shootPCButton", "reloadPCButton", "shootMobileButton", "reloadMobileButton"}, true},
    };
    GameData::revolverAmmo = 4;
    Own({bag, shovel, revolver}, bag);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(*c.held);
        EXPECT_EQ(Held(), c.name);
        // The rifle is not owned in this test and must stay hidden with its marker off in all
        // three cases.
        for (Item* item : {static_cast<Item*>(bag), static_cast<Item*>(shovel), static_cast<Item*>(revolver),
                           static_cast<Item*>(rifle)}) {
            const bool held = item == c.held;
            EXPECT_EQ(item->gameObject().activeSelf(), held) << item->name();
            EXPECT_EQ(Shown((item->name() + "Selected").c_str()), held) << item->name();
        }
        // Buttons that should be hidden are checked along with those that should show. The
        // string_view makes the search compare text, not pointers.
        for (const char* b : {"dropMobileButton", "shootMobileButton", "reloadMobileButton", "dropPCButton",
                              "attackPCButton", "shootPCButton", "reloadPCButton"})
            EXPECT_EQ(Shown(b), std::find(c.shown.begin(), c.shown.end(), std::string_view(b)) != c.shown.end()) << b;
        EXPECT_EQ(Shown("AmmoUI"), c.ammo);
        EXPECT_TRUE(Shown("changePCButton"));  // three owned items
    }
    EXPECT_EQ(AmmoText(), "6/4");
}

TEST_F(ItemsFixture, TheChangeTipShowsOnceASecondItemIsOwned) {
    Own({bag}, bag);
    Frames(1);
    EXPECT_FALSE(Shown("changePCButton"));
    // Not owned yet, so it is both taken and held, and the HUD follows without a frame in between.
    itemHolder->EquipByType(Item::Type::Revolver);
    EXPECT_EQ(Held(), "Revolver");
    EXPECT_TRUE(Shown("RevolverSlot"));
    EXPECT_TRUE(Shown("shootMobileButton"));
    EXPECT_FALSE(Shown("dropMobileButton"));
    EXPECT_EQ(AmmoText(), "6/0");  // held at once with a full clip, whatever the reserve
    EXPECT_TRUE(Shown("changePCButton"));
}

TEST_F(ItemsFixture, TheScrollWheelCyclesOwnedItemsInSiblingOrder) {
    struct Case {
        const char* held;
        float notches;
        const char* after;
    };
    // Owned: the bag, the revolver and the rifle; the shovel is not and is skipped.
    const Case cases[] = {{"Rifle", 1, "Bag"},   {"Rifle", -1, "Revolver"}, {"Bag", -1, "Rifle"},
                          {"Bag", 1, "Revolver"}, {"Shovel", 1, "Shovel"},   {"Shovel", -1, "Rifle"}};
    Own({bag, revolver, rifle}, bag);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " scrolled " + std::to_string(c.notches));
        // Set directly, which passes over the ownership check and lets the shovel be held although
        // it is not owned.
        itemHolder->currentItem = &Object(c.held);
        itemHolder->SelectCurrentItem();
        Scroll(c.notches);
        EXPECT_EQ(Held(), c.after);
        Frames(1);
    }
}

TEST_F(ItemsFixture, NoSwitchingWhileTheHeldGunReloadsButAPickedGunIsTakenAllTheSame) {
    GameData::revolverAmmo = 10;
    Own({bag, revolver, rifle}, revolver);
    Frames(1);
    // Emptied so that the press reloads instead of firing. Everything up to the last check has to
    // fit within the reload time.
    revolver->currentAmmo = 0;
    revolver->Action();  // an empty clip reloads
    Frames(1);
    ASSERT_TRUE(revolver->isReloading);
    Click(*bag);
    Scroll(1);
    Scroll(-1);
    EXPECT_EQ(Held(), "Revolver");
    itemHolder->EquipByType(Item::Type::Rifle);  // owned: six more cartridges for the rifle, no switch
    EXPECT_EQ(Held(), "Revolver");
    EXPECT_EQ(GameData::rifleAmmo, 6);
    // Makes the rifle count as new again. The next call then takes the path of a first pickup,
    // which switches even in the middle of a reload.
    rifle->isEquiped = false;
    itemHolder->EquipByType(Item::Type::Rifle);
    EXPECT_EQ(Held(), "Rifle");
}

TEST_F(ItemsFixture, WithTheControlsOffTheWheelStopsButTheSelectButtonsStillWork) {
    Own({bag, shovel}, bag);
    Frames(1);
    // This disables the holder component, so its wheel handling stops, while a button click still
    // reaches it.
    gameManager->DisableControl();
    Scroll(1);
    EXPECT_EQ(Held(), "Bag");
    Click(*shovel);
    EXPECT_EQ(Held(), "Shovel");
}

TEST_F(ItemsFixture, TheBagDropsTheLastCarriedObject) {
    Own({bag}, bag);
    Frames(1);
    bag->Action();  // nothing carried: nothing happens
    selection->inventory = {InteractableObject::Type::Coal, InteractableObject::Type::GoldBar};
    bag->Action();
    // The gold bar was added last and leaves first; the coal stays.
    EXPECT_EQ(selection->inventory, std::vector<InteractableObject::Type>{InteractableObject::Type::Coal});
}

}  // namespace
