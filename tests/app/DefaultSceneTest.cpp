// The default scene holds every class of the game: each one is placed in the scene file
// or in a template that the scene reaches, or is listed here with the reason it is not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Classes with no object of their own in the scene, and why.
const std::map<std::string, std::string> kNotPlaced = {
    {"Quillet.MassInjector", "every component injects itself when it is created; a mass pass would fill the same links twice"},
    {"SettingsData", "used only through its static sound switches; an instance does nothing"},
    {"OrbitingCamera", "the scene holds one camera, the player's own view, which an orbiting camera would take over"},
    {"Target", "no weapon damages it (shots and strikes reach units only), so a placed one would stand inert"},
};

Json Read(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, true, true);  // controllers carry comments
}

// The classes of the components in a file, and the template paths that it names.
void Walk(const Json& j, std::set<std::string>& classes, std::set<std::string>& paths) {
    if (j.is_string()) {
        paths.insert(j.get<std::string>());
    } else if (j.is_object()) {
        if (auto components = j.find("components"); components != j.end() && components->is_array())
            for (const Json& c : *components)
                if (auto type = c.is_object() ? c.find("type") : c.end(); type != c.end() && type->is_string())
                    classes.insert(type->get<std::string>());
        for (const auto& [key, value] : j.items()) Walk(value, classes, paths);
    } else if (j.is_array()) {
        for (const Json& value : j) Walk(value, classes, paths);
    }
}

// Every class placed by the scene and the templates it reaches, and the templates reached;
// `named` gets every text that these files hold.
std::set<std::string> PlacedClasses(std::set<std::string>& templates, std::set<std::string>& named) {
    const fs::path resources = fs::path(ASSETS_DIR) / "resources";
    std::set<std::string> classes, paths;
    Walk(Read(fs::path(ASSETS_DIR) / "scenes" / "Main.json"), classes, paths);
    for (bool grew = true; grew;) {
        grew = false;
        const std::set<std::string> texts = paths;  // the walk below adds to paths
        for (const std::string& path : texts) {
            const fs::path file = resources / (path + ".json");
            std::error_code failed;  // texts that are no path at all
            if (templates.count(path) || path.empty() || !fs::is_regular_file(file, failed)) continue;
            templates.insert(path);
            Walk(Read(file), classes, paths);
            grew = true;
        }
    }
    named = paths;
    return classes;
}

// The state behaviours of the animator controllers named in `named`.
std::set<std::string> UsedBehaviours(const std::set<std::string>& named) {
    std::set<std::string> behaviours;
    for (const std::string& name : named) {
        const fs::path file = fs::path(ASSETS_DIR) / "animators" / (name + ".json");
        std::error_code failed;
        if (name.empty() || !fs::is_regular_file(file, failed)) continue;
        for (const Json& state : Read(file).value("states", Json::array()))
            for (const Json& behaviour : state.value("behaviours", Json::array())) behaviours.insert(behaviour.get<std::string>());
    }
    return behaviours;
}

TEST(DefaultScene, EveryClassOfTheGameIsPlacedOrListedWithItsReason) {
    std::set<std::string> templates, named;
    const std::set<std::string> placed = PlacedClasses(templates, named);
    EXPECT_TRUE(templates.count("Items/Coal") && templates.count("Locations/End")) << "the walk reaches templates";

    const std::vector<std::string> game = GameTypeNames();
    ASSERT_FALSE(game.empty());
    const std::set<std::string> gameClasses(game.begin(), game.end());
    for (const std::string& name : game) {
        if (kNotPlaced.count(name))
            EXPECT_FALSE(placed.count(name)) << name << " is placed now: take it off the list";
        else
            EXPECT_TRUE(placed.count(name)) << name << " has no place in the default scene";
    }
    for (const auto& [name, reason] : kNotPlaced) EXPECT_TRUE(gameClasses.count(name)) << name << " is no class of the game";
    EXPECT_FALSE(gameClasses.count("Transform") || gameClasses.count("Camera")) << "the engine's classes are not the game's";

    // The animator state behaviours run in a controller that a placed animator plays.
    const std::set<std::string> used = UsedBehaviours(named);
    for (const std::string& behaviour : engine::StateBehaviourRegistry::Names())
        EXPECT_TRUE(used.count(behaviour)) << behaviour << " runs in no controller of the default scene";
}

// Components find these anywhere in the scene, so each must be there exactly once (inactive
// objects count); the weapons aim with the one camera.
TEST(DefaultScene, HoldsOneOfEachClassFoundAnywhereAndOneCamera) {
    const std::string home = ::testing::TempDir() + "train-game-default-scene-test";
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    RegisterGameTypes();
    engine::Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
    engine::Engine game;
    StartGameServices(game, ASSETS_DIR);
    game.RegisterScene("Main", [](engine::Scene& s) {
        engine::SceneLoader::LoadFile(s, std::string(ASSETS_DIR) + "/scenes/Main.json");
    });
    game.LoadScene("Main");
    game.RunFrames(1);
    for (const char* name : {"AdsManager", "BridgeManager", "DefeatMenu", "GameManager", "HudManager", "ItemHolder",
                             "LocationManager", "NotificationManager", "PlayerController", "PlayerUnit", "SelectionManager",
                             "SettingsManager", "SimpleCharacterController", "SoundManager", "TrainManager",
                             "TutorialManager", "Camera"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        std::vector<engine::Component*> found;
        game.scene().FindObjectsByType(*type, found, true);
        EXPECT_EQ(found.size(), 1u) << name;
    }
    EXPECT_FALSE(log.Contains("exception")) << "every component was created";
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
