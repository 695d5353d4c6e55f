/*
 * Builds on UnitFixture and adds what the item tests share. SetUp makes the play scene first, then
 * the buttons, items and wall; AddItem ties each item to its HUD parts by object name. In a test,
 * Own sets the starting state and a frame must follow before the HUD and the hand reflect it.
 * Scroll and Click then act as the player would, and Held, Shown, AmmoText and Shots read the
 * outcome.
 */
#pragma once
// The wired-up game with the player's items under the holder, in sibling order: the bag,
// the shovel, the revolver and the rifle, each with its HUD slot, marker and select button;
// the HUD's action buttons; a wall 10 m ahead of the camera.
#include <string>

#include "../units/UnitFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "game/items/Bag.h"
#include "game/items/GameData.h"
#include "game/items/Gun.h"
#include "game/items/GunRecoil.h"
#include "game/items/GunReload.h"
#include "game/items/ItemHolder.h"
#include "game/items/MeleeWeapon.h"

class ItemsFixture : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // Has to exist before AddItem names it as the attack sound.
        engine::AudioClip::Create("shot", 0.2f);
        BuildPlay();
        // Lives to the end of SetUp, so it spans the stretch in which AddItem attaches components
        // first and sets their fields afterwards.
        engine::Scene::ActivationBatch batch(scene());
        engine::Transform* h = &Object("Hud").transform();
        for (const char* name : {"dropMobileButton", "shootMobileButton", "reloadMobileButton", "dropPCButton",
                                 "attackPCButton", "shootPCButton", "reloadPCButton", "changePCButton"}) {
            Ui(name, h, false);
            // The object's name is also the name of the HUD manager's field, so one list serves
            // both.
            Field(*hudManager, name, name);
        }
        // The order of these four calls is the sibling order that the scroll wheel follows.
        bag = &AddItem<Bag>("Bag", Item::Type::Bag);
        shovel = &AddItem<MeleeWeapon>("Shovel", Item::Type::Shovel);
        revolver = &AddItem<Gun>("Revolver", Item::Type::Revolver);
        rifle = &AddItem<Gun>("Rifle", Item::Type::Rifle);
        engine::GameObject& wall = Make("Wall");
        // Half of the depth of 1 puts the near face at z 10.
        wall.transform().SetPosition({0, 1.6f, 10.5f});
        wall.AddComponent<engine::BoxCollider>().SetSize({20, 20, 1});
    }

    template <class T>
    T& AddItem(const std::string& name, Item::Type type) {
        engine::Transform* h = &Object("Hud").transform();
        Ui(name + "Slot", h, false);
        Ui(name + "Selected", h, false);
        Ui(name + "Button", h).AddComponent<engine::Button>();
        engine::GameObject& g = Make(name, holder);
        g.transform().SetLocalPosition({0.3f, -0.2f, 0.5f});
        auto& source = g.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        if (type == Item::Type::Shovel)
            g.AddComponent<engine::Animator>().SetController(engine::ControllerLibrary::Load("Shovel"));
        T& item = g.AddComponent<T>();
        item.type = type;
        Field(item, "hudItem", name + "Slot");
        Field(item, "hudItemSelected", name + "Selected");
        Field(item, "selectButton", name + "Button");
        Field(item, "audioSource", name);
        Field(item, "attackAudio", "shot");
        // The scene loader refuses a gun without these three fields, so they are set here as a
        // scene file would.
        if constexpr (std::is_same_v<T, Gun>) {
            Make(name + "Muzzle", &g.transform());
            Field(item, "muzzleFlashContainer", name + "Muzzle");
            Field(item, "muzzleFlashPrefab", "Effects/MuzzleFlash");
            Field(item, "impactEffect", "Effects/Impact");
        }
        return item;
    }

    // Owns the items named and holds `held`, as a scene would set them.
    void Own(std::initializer_list<Item*> items, Item* held) {
        // Only adds to what is owned; items from an earlier call stay owned. The held item must
        // not be null.
        for (Item* i : items) i->isEquiped = true;
        itemHolder->currentItem = &held->gameObject();
    }
    void Scroll(float notches) {
        engine.Service<engine::InputSystem>().Script().Scroll(notches);
        Frames(1);
    }
    // Takes effect without a frame, so Held can be read straight afterwards.
    void Click(Item& item) { engine::UiInput::Click(*Object(item.gameObject().name() + "Button").GetComponent<engine::Button>()); }
    std::string Held() const { return itemHolder->currentItem ? itemHolder->currentItem->name() : "none"; }
    std::string AmmoText() { return Text("AmmoText").text(); }
    bool Shown(const char* name) { return Object(name).activeSelf(); }
    // Counts the one-shot sounds among the source's recorded requests, so the expected numbers are
    // totals and not shots since the last check.
    int Shots(Item& item) {
        int n = 0;
        for (const engine::AudioRequest& r : item.gameObject().GetComponent<engine::AudioSource>()->requests())
            if (r.kind == engine::AudioRequest::Kind::PlayOneShot) ++n;
        return n;
    }

    Bag* bag = nullptr;
    MeleeWeapon* shovel = nullptr;
    Gun* revolver = nullptr;
    Gun* rifle = nullptr;
};
