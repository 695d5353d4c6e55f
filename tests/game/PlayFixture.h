/*
 * Builds a playable scene in code and links its parts by field name, so that game tests run
 * against connected managers, HUD and player. SetUp prepares just the services and global state; a
 * test calls BuildPlay itself before it uses the member pointers or Interactable. BuildPlay makes
 * the objects, and PlaceAll then finds them by name and fills in the links, all before a component
 * gets its creation call. The remaining helpers add interactables, turn the player and read back
 * sounds and texts.
 */
#pragma once
// The wired-up game without a world generator: the HUD with every object it names, the
// managers, the train with its deck, a player with its look, camera and drop point, and
// one location. Physics runs; frames of 1/8 s; the game's own language tables.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/loc/Localization.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/hud/DefeatMenu.h"
#include "game/hud/WinMenu.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/PlayerInteractionController.h"
#include "game/interaction/SelectionManager.h"
#include "game/items/GameData.h"
#include "game/settings/SettingsManager.h"
#include "game/tutorial/TutorialManager.h"

class PlayFixture : public WorldFixture {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the engine is set up before physics
        // is added and the clean-up below runs before the base's own.
        WorldFixture::SetUp();
        engine.Service<engine::PhysicsWorld>();
        // These counts are static and outlive the engine, so a test must not start with money or
        // ammo left by another.
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        engine::Localization::Initialize(std::string(ASSETS_DIR) + "/lang", "");
    }
    void TearDown() override {
        engine::Localization::Shutdown();
        // Every component of the fixture was created: a missing link would show here.
        EXPECT_FALSE(log_.Contains("exception in creation"));
        // Cleared a second time for tests that follow without using this fixture.
        GameData::money = GameData::revolverAmmo = GameData::rifleAmmo = 0;
        // The layer settings are global as well and would carry over into the next test.
        engine::Layers::Reset();
        WorldFixture::TearDown();
    }

    // Sets a field the way a scene file does; a string names an object of the scene.
    template <class T>
    void Field(T& target, const char* field, const engine::Json& value) {
        // The field loader passes each reference to this context as raw JSON and gets a pointer or
        // template back. Which of the three methods is called depends on what the field holds, so
        // one string can stand for an object or for a component on it.
        struct ByName final : engine::LoadContext {
            engine::Scene* scene;
            engine::GameObject* ResolveObject(const engine::Json& ref) override {
                // A null reference is valid and gives an empty link.
                if (ref.is_null()) return nullptr;
                engine::GameObject* g = scene->FindObjectByName(ref.get<std::string>(), true);
                // An unknown name throws, so a mistyped link stops the test at once and does not
                // pass as an empty one.
                if (!g) throw engine::FieldError("no object " + ref.dump());
                return g;
            }
            engine::Component* ResolveComponent(const engine::Json& ref, const engine::TypeInfo& type) override {
                engine::GameObject* g = ResolveObject(ref);
                // Finds a component by type alone, so it cannot pick out the second of two alike
                // on one object; that is why SetSfx exists.
                return g ? g->GetComponent(type) : nullptr;
            }
            engine::Template ResolveTemplate(const engine::Json& ref) override {
                // For a template the string is a resource path, not the name of a scene object.
                return engine::Resources::Load(ref.get<std::string>());
            }
        } ctx;
        // Has to be set before load below, which looks names up through it.
        ctx.scene = &scene();
        // The lookup uses the type T that the caller passes, so target must be given as its own
        // class and not as a base reference.
        const engine::FieldDecl* decl = T::StaticType().FindField(field);
        // In a helper, ASSERT_NE leaves just this function: the test is marked as failed but goes
        // on with the field unset.
        ASSERT_NE(decl, nullptr) << field;
        decl->load(target, value, ctx);
    }

    // Builds everything in one batch, so that every link is there when the components are created.
    void BuildPlay(float fuel = 100) {
        // The batch holds back the creation calls until it goes out of scope at the end of
        // BuildPlay, after PlaceAll has run. Without it a component would be created as soon as it
        // was added, with its links still empty.
        engine::Scene::ActivationBatch batch(scene());
        engine::GameObject& hud = MakeHud();
        engine::Transform* h = &hud.transform();
        notifications->notificationPrefab = engine::Resources::Load("UI/Notification");
        Label("InteractionText", h, false);
        Label("InteractionDescription", h, false);
        Ui("InteractionMobileButton", h, false);
        Ui("InteractionPCButton", h, false);
        Label("Timer", h, false);
        Ui("WinMenu", h, false).AddComponent<WinMenu>();
        // WinMenu is looked up by name and so must already exist. The two new-game buttons have
        // different names because links are resolved by name across the whole scene.
        Ui("WinNewGame", &scene().FindObjectByName("WinMenu", true)->transform()).AddComponent<engine::Button>();
        engine::GameObject& defeat = Ui("DefeatMenu", h, false);
        defeat.AddComponent<DefeatMenu>();
        Ui("DefeatNewGame", &defeat.transform()).AddComponent<engine::Button>();
        Ui("Revive", &defeat.transform()).AddComponent<engine::Button>();
        // From here on most objects need nothing but a name and a parent: PlaceAll links them by
        // exactly these names, so a rename has to be made in both places.
        Ui("BottomPanel", h, false);
        Ui("HealthBar", h, false);
        Label("Money", h, false);
        engine::GameObject& ammo = Ui("AmmoUI", h, false);
        Label("AmmoText", &ammo.transform());
        engine::GameObject& task = Ui("MainTask", h, false);
        task.AddComponent<engine::Button>();
        Ui("ContinuePC", &task.transform(), false);
        Ui("ContinueMobile", &task.transform(), false);
        Ui("TextEn", &task.transform(), false);
        Ui("TextRu", &task.transform(), false);
        engine::GameObject& mobile = Ui("MobileUI", h, false);
        Ui("InteractionButton", &mobile.transform()).AddComponent<engine::Button>();
        progress = &Ui("Progress", &mobile.transform()).AddComponent<engine::Image>();
        // The bar starts empty, so any fill that a test sees was put there by the game.
        progress->SetFillAmount(0);
        Ui("PcUI", h);
        Ui("Joystick", h, false);
        taskMessage = &Label("TaskMessage", h, false);

        engine::GameObject& managers = Make("Managers");
        MakeBridge();
        gameManager = &managers.AddComponent<GameManager>();
        settings = &managers.AddComponent<SettingsManager>();
        tutorial = &managers.AddComponent<TutorialManager>();
        selection = &managers.AddComponent<SelectionManager>();
        // The empty object Items is the parent transform for items and also carries the
        // ItemHolder.
        holder = &Make("Items").transform();
        itemHolder = &holder->gameObject().AddComponent<ItemHolder>();
        engine::GameObject& sound = Make("Sound");
        // Two sources share this object, music first. A lookup by type gives the first, so both
        // pointers are kept here.
        music = &sound.AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        sfx = &sound.AddComponent<engine::AudioSource>();
        // With neither source playing on its own, the requests come from calls made by the game or
        // the test.
        sfx->SetPlayOnAwake(false);
        soundManager = &sound.AddComponent<SoundManager>();

        engine::GameObject& world = Make("World");
        here = &Make("Here", &world.transform());
        locationManager = &world.AddComponent<LocationManager>();
        locationManager->SetEnabled(false);  // no generation: one location to stay under
        // The manager is switched off and adds no location itself, so the single one is entered by
        // hand.
        locationManager->activeLocations.push_back(here);

        engine::GameObject& trainObject = Make("Train");
        trainObject.SetTag("Train");
        trainObject.SetLayer(8);
        // Puts the train 100 along +z, the way the player looks, far enough that it does not touch
        // the player at the origin.
        trainObject.transform().SetPosition({0, 0, 100});
        // A kinematic body is not moved by gravity or collisions, so the train stays where a test
        // or the game puts it.
        trainObject.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        engine::GameObject& deck = Make("Deck", &trainObject.transform());
        deck.SetLayer(8);
        // Lowered by half the height of its box: with the box centred on the deck, its top is at
        // -0.5 + 0.5 = 0, level with the train's origin.
        deck.transform().SetLocalPosition({0, -0.5f, 0});
        deck.AddComponent<engine::BoxCollider>().SetSize({6, 1, 12});
        AddTrainManager(trainObject, fuel);

        player = &Make("Player").transform();
        player->gameObject().SetTag("Player");
        player->gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        player->gameObject().AddComponent<engine::BoxCollider>().SetSize({0.8f, 1.8f, 0.8f});
        controller = &player->gameObject().AddComponent<SimpleCharacterController>();
        controller->SetEnabled(false);  // only answers isOnTrain and velocity here
        // Look is a child of the player, and the camera and drop point are children of Look, so
        // turning the player with Face turns the view and the drop point too.
        engine::GameObject& look = Make("Look", player);
        look.transform().SetLocalPosition({0, 1.6f, 0});
        playerController = &look.AddComponent<PlayerController>();
        interaction = &look.AddComponent<PlayerInteractionController>();
        // The camera has no offset of its own, so it sits at Look's height of 1.6.
        engine::GameObject& eye = Make("Main Camera", &look.transform());
        eye.SetTag("MainView");
        camera = &eye.AddComponent<engine::Camera>();
        dropPoint = &Make("DropPoint", &look.transform()).transform();
        // One unit in front of the eyes: with the player at the origin and not turned, that is (0,
        // 1.6, 1) in the world.
        dropPoint->SetLocalPosition({0, 0, 1});
        locationManager->player = player;
        locationManager->train = train;
        // Must come last, since it looks up objects made above, and must stay inside the batch, so
        // that the links are in place when the creation calls run.
        PlaceAll();
    }

    // Links and scene values, set after the objects exist.
    void PlaceAll() {
        // Each pair is the field of the HUD manager, then the name of the object that BuildPlay
        // made for it. A wrong field name fails the check in Field, and a wrong object name
        // throws.
        const std::pair<const char*, const char*> hudFields[] = {
            {"interactionText", "InteractionText"}, {"interactionDescriptionText", "InteractionDescription"},
            {"interactionMobileButton", "InteractionMobileButton"}, {"interactionPCButton", "InteractionPCButton"},
            {"timerText", "Timer"}, {"winMenu", "WinMenu"}, {"defeatMenu", "DefeatMenu"},
            {"bottomPanel", "BottomPanel"}, {"playerHealthBar", "HealthBar"}, {"moneyText", "Money"},
            {"ammoUI", "AmmoUI"}, {"ammoText", "AmmoText"}, {"mainTask", "MainTask"},
            {"mainTaskContinuePC", "ContinuePC"}, {"mainTaskContinueMobile", "ContinueMobile"},
            {"mainTaskTextEn", "TextEn"}, {"mainTaskTextRu", "TextRu"}};
        for (const auto& [field, object] : hudFields) Field(*hudManager, field, object);
        // The menus are fetched by name because BuildPlay keeps no pointer to them.
        Field(*scene().FindObjectByName("WinMenu", true)->GetComponent<WinMenu>(), "newGameButton", "WinNewGame");
        auto& defeat = *scene().FindObjectByName("DefeatMenu", true)->GetComponent<DefeatMenu>();
        Field(defeat, "newGameButton", "DefeatNewGame");
        Field(defeat, "reviveButton", "Revive");
        Field(*playerController, "pcControllerUI", "PcUI");
        Field(*playerController, "mobileControllerUI", "MobileUI");
        Field(*playerController, "joystickRect", "Joystick");
        Field(*playerController, "interactionButton", "InteractionButton");
        // The pointer is at hand from BuildPlay, so no lookup by name is needed.
        interaction->progressBar = progress;
        Field(*tutorial, "taskMessage", "TaskMessage");
        Field(*selection, "dropItemPoint", "DropPoint");
        Set(*soundManager, "music", music);
        SetSfx();
        // The second name in each pair is the clip's own, and it is the one Sounds returns: when
        // the comfirm sound plays, a test sees "click".
        const std::pair<const char*, const char*> clips[] = {
            {"comfirm", "click"}, {"pick", "pick"}, {"equip", "equip"}, {"push", "push"}, {"drop", "drop"}};
        for (const auto& [field, name] : clips) {
            // The clip is created under its name before the field is loaded with that same name.
            engine::AudioClip::Create(name, 0.25f);
            Field(*soundManager, field, name);
        }
    }
    // The effects source is the second source of its object: set it directly.
    void SetSfx() { Set(*soundManager, "sfx", sfx); }

    // The names of the one-shots played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        // Plays and stops of the source itself, and one-shots without a clip, are passed over. The
        // fixture opens no audio output that would take the requests, so they stay in the list in
        // the order they were made.
        for (const engine::AudioRequest& r : sfx->requests())
            if (r.kind == engine::AudioRequest::Kind::PlayOneShot && r.clip) names.push_back(r.clip.name());
        return names;
    }
    std::vector<std::string> NotificationTexts() const {
        std::vector<std::string> texts;
        // Reads the live labels, so the result holds the notifications present at the moment of
        // the call.
        for (engine::TextLabel* n : notifications->notifications()) texts.push_back(n->text());
        return texts;
    }
    // The result is dereferenced unchecked, so the name must belong to an object that exists.
    engine::GameObject& Object(const std::string& name) { return *scene().FindObjectByName(name, true); }
    // The object must also carry a TextLabel itself; one on a child is not looked for.
    engine::TextLabel& Text(const std::string& name) { return *Object(name).GetComponent<engine::TextLabel>(); }

    // An interactable in front of the camera: a solid aim box on the aim layer and a reach
    // trigger around it on a child; a kinematic body makes both one object.
    InteractableObject& Interactable(const std::string& name, engine::Vec3 at, float reach = 3,
                                     InteractableObject::Type type = InteractableObject::Type::Coal) {
        // Holds back the creation calls until the type is set below and the reach zone exists, so
        // the object starts out complete.
        engine::Scene::ActivationBatch batch(scene());
        // The parent is the location made by BuildPlay, which must have run before.
        engine::GameObject& g = Make(name, &here->transform());
        g.SetLayer(9);
        // This is a world position. At (0, 1.6, 2) the object is straight ahead of the camera, and
        // the player's origin is about 2.56 away, inside the default reach of 3.
        g.transform().SetPosition(at);
        g.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        g.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        // The zone is a child without an offset, so the sphere is centred on the object. It is not
        // put on layer 9, which leaves the small solid box as the thing to aim at.
        engine::GameObject& zone = Make(name + "Reach", &g.transform());
        auto& trigger = zone.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(reach);
        // As a trigger the sphere reports who is inside it without pushing the player away.
        trigger.SetIsTrigger(true);
        auto& object = g.AddComponent<InteractableObject>();
        object.type = type;
        return object;
    }

    // The player stands at the origin looking along +z, the camera 1.6 up.
    void Face(engine::Vec3 euler) { player->SetEulerAngles(euler); }

    // These pointers are null until BuildPlay fills them. The scene owns the objects, so a test
    // that destroys one must not use its pointer afterwards.
    engine::AudioSource* sfx = nullptr;
    engine::Transform* holder = nullptr;
    SettingsManager* settings = nullptr;
    TutorialManager* tutorial = nullptr;
    SelectionManager* selection = nullptr;
    LocationManager* locationManager = nullptr;
    engine::GameObject* here = nullptr;
    PlayerInteractionController* interaction = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* dropPoint = nullptr;
    engine::Image* progress = nullptr;
    engine::TextLabel* taskMessage = nullptr;

private:
    // Capturing begins when the fixture is constructed, before SetUp, so TearDown can search the
    // messages of the whole test.
    engine::LogCapture log_;
};
