#pragma once
// The smallest scene in which the train and the world run: the managers that they
// link to, a train with its gauges and sound, a player root and the world generator.
#include <string>

#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/hud/DefeatMenu.h"
#include "game/hud/HudManager.h"
#include "game/hud/NotificationManager.h"
#include "game/interaction/PlayerInteractionController.h"
#include "game/interaction/SelectionManager.h"
#include "game/settings/SettingsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/items/GameManager.h"
#include "game/items/ItemHolder.h"
#include "game/player/PlayerController.h"
#include "game/player/SimpleCharacterController.h"
#include "game/services/AdsManager.h"
#include "game/services/BridgeManager.h"
#include "game/units/PlayerUnit.h"
#include "game/settings/SoundManager.h"
#include "game/train/TrainManager.h"
#include "game/world/LocationManager.h"

class WorldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::InitState(7);
    }

    // Builds the managers and the train; the world generator comes with BuildWorld.
    void BuildTrain(float fuel = 0) {
        engine::Scene::ActivationBatch batch(scene());
        engine::GameObject& hud = MakeHud();
        MakeBridge();
        Make("DefeatMenu", &hud.transform()).AddComponent<DefeatMenu>().gameObject().SetActive(false);
        engine::GameObject& managers = Make("Managers");
        gameManager = &managers.AddComponent<GameManager>();
        itemHolder = &managers.AddComponent<ItemHolder>();
        managers.AddComponent<SettingsManager>();
        managers.AddComponent<TutorialManager>();
        managers.AddComponent<SelectionManager>();
        // Stands in for the world generator that the selection links to; tests of the world add their own.
        Make("Route").AddComponent<LocationManager>().SetEnabled(false);
        engine::GameObject& sound = Make("Sound");
        music = &sound.AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        soundManager = &sound.AddComponent<SoundManager>();
        Set(*soundManager, "music", music);

        player = &Make("Player").transform();
        player->gameObject().SetTag("Player");
        controller = &player->gameObject().AddComponent<SimpleCharacterController>();
        controller->SetEnabled(false);  // its movement is tested apart; here it only answers isOnTrain
        engine::GameObject& look = Make("Look", player);
        playerController = &look.AddComponent<PlayerController>();
        look.AddComponent<PlayerInteractionController>();

        engine::GameObject& trainObject = Make("Train");
        trainObject.SetTag("Train");
        AddTrainManager(trainObject, fuel);
    }

    engine::GameObject& Ui(const std::string& name, engine::Transform* parent, bool active = true) {
        engine::GameObject& g = Make(name, parent);
        g.SetActive(active);
        return g;
    }
    engine::TextLabel& Label(const std::string& name, engine::Transform* parent, bool active = true) {
        return Ui(name, parent, active).AddComponent<engine::TextLabel>();
    }

    // The HUD's manager, the notifications with their hidden message line, the fuel gauge
    // and the distance label.
    engine::GameObject& MakeHud() {
        engine::GameObject& hud = Make("Hud");
        engine::Transform* h = &hud.transform();
        hudManager = &hud.AddComponent<HudManager>();
        messageLabel = &Label("Message", h, false);
        notifications = &hud.AddComponent<NotificationManager>();
        Set(*notifications, "interectionMessageText", messageLabel);
        fuelBar = &Ui("FuelBar", h).AddComponent<engine::Slider>();
        distanceText = &Label("Distance", h);
        return hud;
    }
    // The host bridge and the advertising countdown: only link targets here. The player's
    // unit that they (and the defeat menu) link to stands far below, out of every test's
    // rays and triggers; it needs the HUD's and the game's managers in the same batch.
    void MakeBridge() {
        engine::GameObject& bridge = Make("Bridge");
        bridge.AddComponent<BridgeManager>();
        bridge.AddComponent<AdsManager>();
        engine::GameObject& body = Make("PlayerBody");
        body.transform().SetPosition({0, -1000, 0});
        body.AddComponent<engine::CapsuleCollider>();
        body.AddComponent<PlayerUnit>();
    }
    // Fire, smoke and the train's manager with its gauges, on a train object the caller made.
    void AddTrainManager(engine::GameObject& trainObject, float fuel) {
        train = &trainObject.transform();
        fire = &Make("Fire", train);
        smoke = &Make("Smoke", train);
        fire->SetActive(false);
        smoke->SetActive(false);
        trainManager = &trainObject.AddComponent<TrainManager>();
        trainManager->currentFuel = fuel;
        trainManager->fuelBar = fuelBar;
        trainManager->totalDistanceTravaledText = distanceText;
        trainManager->trainFire = fire;
        trainManager->trainSmoke = smoke;
    }

    // Sets a private scene field the way a scene file does.
    template <class T>
    static void Set(T& target, const char* field, engine::Component* value) {
        struct Ref final : engine::LoadContext {
            engine::Component* c;
            engine::GameObject* ResolveObject(const engine::Json&) override { return &c->gameObject(); }
            engine::Component* ResolveComponent(const engine::Json&, const engine::TypeInfo&) override { return c; }
            engine::Template ResolveTemplate(const engine::Json&) override { return {}; }
        } ctx;
        ctx.c = value;
        T::StaticType().FindField(field)->load(target, engine::Json("ref"), ctx);
    }

    engine::AudioSource& TrainSound() { return *train->gameObject().GetComponent<engine::AudioSource>(); }

    HudManager* hudManager = nullptr;
    NotificationManager* notifications = nullptr;
    engine::TextLabel* messageLabel = nullptr;
    engine::Slider* fuelBar = nullptr;
    engine::TextLabel* distanceText = nullptr;
    GameManager* gameManager = nullptr;
    ItemHolder* itemHolder = nullptr;
    engine::AudioSource* music = nullptr;
    SoundManager* soundManager = nullptr;
    engine::Transform* player = nullptr;
    SimpleCharacterController* controller = nullptr;
    PlayerController* playerController = nullptr;
    engine::Transform* train = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* smoke = nullptr;
    TrainManager* trainManager = nullptr;
};
