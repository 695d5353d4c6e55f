// The game's tags and layers come from its own registration, not from the engine or a
// scene file; scenes add their own on top, and a refused scene takes its additions back.
#include "game/SceneNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/ControllerLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/character/GroundDetector.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/items/WeaponHit.h"

using namespace engine;

namespace {

class SceneNames : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        RegisterGameTypes();
        Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
    }
    void TearDown() override {
        Layers::Reset();
        Tags::Reset();
        Resources::ClearCache();
        Log::SetEchoToStderr(true);
    }

    void Load(const std::string& text) { SceneLoader::LoadJson(engine.scene(), Json::parse(text), "names.json"); }
    GameObject& Find(const std::string& name) {
        GameObject* g = engine.scene().FindObjectByName(name, true);
        if (!g) throw std::runtime_error("no object " + name);
        return *g;
    }

    Engine engine;
};

TEST_F(SceneNames, TheGameSetUpRegistersItsNamesAndTheyOutliveAReset) {
    // What the program runs before it reads the default scene, which defines no names itself.
    Layers::Reset();
    Tags::Reset();
    for (const char* tag : {"Untagged", "MainView", "Player", "Train", "Enemy"}) EXPECT_TRUE(Tags::IsDefined(tag)) << tag;
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Train"), 8);
    EXPECT_EQ(Layers::NameToLayer("Interactable Object"), 9);
    RegisterSceneNames();  // again: nothing changes, nothing throws
    EXPECT_EQ(Layers::NameToLayer("Train"), 8);
    // Every template of the game uses these names, and a template has no tables of its own.
    const std::filesystem::path resources = std::string(ASSETS_DIR) + "/resources";
    const std::string controllers = ControllerLibrary::Root(), clips = AudioClip::Root();
    ControllerLibrary::SetRoot(std::string(ASSETS_DIR) + "/animators");
    AudioClip::SetRoot(std::string(ASSETS_DIR) + "/sounds");
    int templates = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = entry.path().lexically_relative(resources).replace_extension().generic_string();
        SCOPED_TRACE(path);
        EXPECT_TRUE(Resources::Load(path));
        ++templates;
    }
    EXPECT_GT(templates, 0);
    ControllerLibrary::SetRoot(controllers);
    AudioClip::SetRoot(clips);
}

TEST_F(SceneNames, UnknownNamesAreRefusedWithTheFileAndThePlace) {
    struct Case {
        const char* document;
        const char* pointer;
        const char* problem;
    } cases[] = {
        {R"({"objects": [{"tag": "Boss"}]})", "/objects/0/tag", "unknown tag \"Boss\""},
        {R"({"objects": [{"children": [{}, {"layer": "Decor"}]}]})", "/objects/0/children/1/layer", "unknown layer \"Decor\""},
        {R"({"objects": [{"tag": "player"}]})", "/objects/0/tag", "unknown tag \"player\""},  // names are exact
        // A scene may repeat a registered name on its slot, but not rename or move it.
        {R"({"layers": {"8": "Wagon"}})", "/layers/8", "layer 8 is already named \"Train\""},
        {R"({"layers": {"12": "Train"}})", "/layers/12", "layer name \"Train\" is already layer 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            Load(c.document);
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), "names.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
        }
        EXPECT_TRUE(engine.scene().roots().empty());
    }
}

TEST_F(SceneNames, ASceneDefinesItsOwnNamesBesideTheGames) {
    Load(R"({"layers": {"8": "Train", "12": "Decor"}, "tags": ["Enemy", "Boss"], "objects": [
        {"name": "Rock", "layer": "Decor", "tag": "Boss"},
        {"name": "Deck", "layer": "Train", "tag": "Train"}]})");
    EXPECT_EQ(Find("Rock").layer(), 12);
    EXPECT_EQ(Find("Rock").tag(), "Boss");
    EXPECT_EQ(Find("Deck").layer(), 8);
    EXPECT_EQ(Layers::GetMask({"Decor", "Interactable Object"}), (1u << 12) | (1u << 9));
}

TEST_F(SceneNames, ARefusedSceneTakesBackItsNamesAndLeavesTheGamesAlone) {
    // The file lists game names too; the refusal must not remove those.
    const char* bad = R"({"layers": {"8": "Train", "12": "Decor"}, "tags": ["Train", "Boss"], "objects": [
        {"name": "Rock", "layer": "Decor", "tag": "Boss", "components": [{"type": "BoxCollider", "fields": {"size": "big"}}]}]})";
    EXPECT_THROW(Load(bad), SceneError);
    EXPECT_EQ(Layers::NameToLayer("Decor"), -1);
    EXPECT_FALSE(Tags::IsDefined("Boss"));
    EXPECT_EQ(Layers::NameToLayer("Train"), 8);
    EXPECT_TRUE(Tags::IsDefined("Train"));
    // The slot is free again for another file.
    Load(R"({"layers": {"12": "Scenery"}, "objects": [{"name": "Bush", "layer": "Scenery"}]})");
    EXPECT_EQ(Find("Bush").layer(), 12);
}

// The default scene's casts: the weapons' ray with the default mask, the aim's sphere on
// "Interactable Object" only, and the player's ground detector with the scene's mask of
// every layer. A box on each kind of layer lies under the caster.
TEST_F(SceneNames, CastsHitTheLayersTheyHitBefore) {
    engine.Service<PhysicsWorld>();
    Load(R"({"layers": {"2": "Decor"}, "objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}]},
        {"name": "Deck", "layer": "Train", "position": [10, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}]},
        {"name": "Coal", "layer": "Interactable Object", "position": [20, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}]},
        {"name": "Rock", "layer": "Decor", "position": [30, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}]},
        {"name": "Player", "tag": "Player", "position": [0, 0.01, 0], "components": [
          {"type": "Rigidbody", "fields": {"isKinematic": true}},
          {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
          {"type": "CharacterCapsule", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "collisionMask": -1}},
          {"type": "GroundDetector"}]}]})");
    struct Case {
        const char* box;
        float x;
        bool aimed;  // the aim sees only interactable objects
    } cases[] = {
        {"Ground", 0, false},
        {"Deck", 10, false},
        {"Coal", 20, true},
        {"Rock", 30, false},  // a scene's own layer, even in the slot once left out
    };
    Transform& player = Find("Player").transform();
    GroundDetector& detector = *Find("Player").GetComponent<GroundDetector>();
    const unsigned aimMask = Layers::GetMask({"Interactable Object"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const Collider* box = Find(c.box).GetComponent<Collider>();
        player.SetPosition({c.x, 0.01f, 0});
        Physics::SyncTransforms();

        // Beside the player's capsule, which would block them from above.
        const WeaponHit shot = StrikeAlong({c.x, 3, 0.8f}, {0, -1, 0}, 10, 0, 0);
        EXPECT_TRUE(shot.hit);
        EXPECT_EQ(shot.ray.collider, box);
        RaycastHit aim;
        const bool aimed = Physics::SphereCast({c.x, 3, 0.8f}, 1, {0, -1, 0}, aim, 8, aimMask);
        EXPECT_EQ(aimed, c.aimed);
        if (aimed) {
            EXPECT_EQ(aim.collider, box);
        }
        GroundInfo ground;
        EXPECT_TRUE(detector.DetectGround(ground));
        EXPECT_EQ(ground.collider, box);
    }
}

}  // namespace
