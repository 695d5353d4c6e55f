/*
 * Checks the values that configure navigation, both from scene files and from code. A load either
 * sets the fields or throws an error that carries the file, the place of the value and the
 * problem. The fixture registers the component types before each test, since the scene files refer
 * to them by name. The last test needs no scene: it checks how one common offset is chosen from
 * the movements of several surfaces.
 */
#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/OriginShift.h"
#include "engine/physics/PhysicsTypes.h"

namespace navtest {
namespace {

class Settings : public ::testing::Test, public NavTestScene {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        RegisterNavigationTypes();
    }
    // Wraps one component in a minimal scene, so that its fields lie at
    // /objects/0/components/0/fields, the prefix that the check of the error's pointer relies on.
    static Json OneComponent(const char* type, Json fields) {
        return {{"objects", Json::array({{{"name", "thing"}, {"components", Json::array({{{"type", type}, {"fields", fields}}})}}})}};
    }
};

TEST_F(Settings, SceneFilesSetEveryNavigationField) {
    // The ground spans x -15 to 15 and z -50 to 150, the surface's box x -20 to 20 and z 10 to
    // 110. The mesh is therefore bounded by the ground in x and by the box in z, which lets the
    // samples below tell the two apart.
    const Json doc = Json::parse(R"({"objects": [
        {"name": "navigation", "components": [{"type": "NavMeshSettings", "fields": {
            "agentRadius": 1, "agentHeight": 1.5, "agentClimb": 0.3, "agentSlope": 30, "cellSize": 0.5,
            "cellHeight": 0.1, "tileSize": 40, "maxAgents": 12, "destinationSearchDistance": 2}}]},
        {"name": "location", "position": [0, 0, 50], "components": [
            {"type": "NavMeshSurface", "fields": {"size": [40, 10, 100], "center": [0, 0, 10]}}],
         "children": [{"name": "ground", "position": [0, -0.5, 0],
                       "components": [{"type": "BoxCollider", "fields": {"size": [30, 1, 200]}}]}]},
        {"name": "unit", "position": [0, 0, 50], "components": [{"type": "NavMeshAgent", "fields": {
            "speed": 2, "angularSpeed": 90, "acceleration": 4, "stoppingDistance": 1.5, "updateRotation": false}}]}
    ]})");
    SceneLoader::LoadJson(scene(), doc, "test.scene");
    Steps(1);

    const NavMeshBuildSettings& s = nav().settings();
    EXPECT_EQ(s.agentRadius, 1);
    EXPECT_EQ(s.agentHeight, 1.5f);
    EXPECT_EQ(s.agentClimb, 0.3f);
    EXPECT_EQ(s.agentSlope, 30);
    EXPECT_EQ(s.cellSize, 0.5f);
    EXPECT_EQ(s.cellHeight, 0.1f);
    EXPECT_EQ(s.tileSize, 40);
    EXPECT_EQ(s.maxAgents, 12);
    EXPECT_EQ(s.destinationSearchDistance, 2);
    // The surface covers z 10 to 110 of the 200 m ground, and more than its width: the
    // agent radius keeps 1 m off the ground's sides.
    Vec3 p;
    EXPECT_TRUE(nav().SamplePosition({0, 0, 105}, 0.3f, p));
    EXPECT_FALSE(nav().SamplePosition({0, 0, 115}, 0.3f, p));
    // This point is over the ground, which ends at x 15, but the mesh ends near 14 and a search of
    // 0.3 m reaches only 14.2.
    EXPECT_FALSE(nav().SamplePosition({14.5f, 0, 50}, 0.3f, p)) << "within the agent radius of the side";

    auto* agent = scene().FindObjectByName("unit")->GetComponent<NavMeshAgent>();
    EXPECT_EQ(agent->speed(), 2);
    EXPECT_EQ(agent->angularSpeed(), 90);
    EXPECT_EQ(agent->acceleration(), 4);
    EXPECT_EQ(agent->stoppingDistance(), 1.5f);
    EXPECT_FALSE(agent->updateRotation());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 115})) << "3 m beyond the mesh, and the search reaches 2 m";
}

TEST_F(Settings, ValuesThatCannotWorkAreRefusedWithTheirPlace) {
    // The place is a JSON pointer below the component's fields, and the problem is a fragment to
    // be found in the message, not the whole text.
    struct Case {
        const char* type;
        Json fields;
        const char* where;
        const char* problem;
    };
    // A rule that ties two fields together is reported at one of them. The case with cellSize
    // 0.001 also sets tileSize to 0.05, only 50 cells, so the limit on the radius is the one
    // reported and not the limit on the tile. List elements are counted from 0: the -1 in size is
    // at /size/1.
    const Case cases[] = {
        {"NavMeshSettings", {{"agentRadius", 0}}, "/agentRadius", "agentRadius must be above 0"},
        {"NavMeshSettings", {{"agentHeight", -2}}, "/agentHeight", "agentHeight must be above 0"},
        {"NavMeshSettings", {{"agentClimb", 2}}, "/agentClimb", "below agentHeight"},
        {"NavMeshSettings", {{"agentSlope", 90}}, "/agentSlope", "below 90 degrees"},
        {"NavMeshSettings", {{"cellSize", 0.6}}, "/cellSize", "may not exceed agentRadius"},
        {"NavMeshSettings", {{"cellHeight", 1.5}}, "/cellHeight", "half of agentHeight"},
        {"NavMeshSettings", {{"cellSize", 0.001}, {"tileSize", 0.05}}, "/cellSize", "agentRadius may span at most 64 cells"},
        {"NavMeshSettings", {{"cellHeight", 0.0001}}, "/cellHeight", "agentHeight may span at most 1024 cells"},
        {"NavMeshSettings", {{"tileSize", 1000}}, "/tileSize", "cells of cellSize"},
        {"NavMeshSettings", {{"maxAgents", 0}}, "/maxAgents", "maxAgents must be from 1"},
        {"NavMeshSettings", {{"destinationSearchDistance", 0}}, "/destinationSearchDistance", "above 0"},
        {"NavMeshSettings", {{"agentRadius", "wide"}}, "/agentRadius", "expected a number"},
        {"NavMeshSurface", {{"size", {10, -1, 10}}}, "/size/1", "at least 0"},
        {"NavMeshAgent", {{"speed", -1}}, "/speed", "speed must be a number of at least 0"},
        {"NavMeshAgent", {{"stoppingDistance", -0.5}}, "/stoppingDistance", "at least 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.fields.dump());
        try {
            SceneLoader::LoadJson(scene(), OneComponent(c.type, c.fields), "bad.json");
            // Reached only if the load did not throw. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.pointer(), std::string("/objects/0/components/0/fields") + c.where) << e.what();
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
        }
        // The cases share one scene, so an object left by one would also be there for the next.
        EXPECT_TRUE(scene().roots().empty()) << "a failed load leaves nothing behind";
    }
}

// Made in code, settings skip the loader's check: the mesh says so and uses the defaults.
TEST_F(Settings, BadSettingsMadeInCodeFallBackToTheDefaults) {
    // Created before the settings, so that it is in place when the frame below checks them.
    LogCapture log;
    scene().CreateGameObject("navigation").AddComponent<NavMeshSettings>().agentSlope = 120;
    Chunk("chunk", {0, 0, 0});
    Steps(1);
    EXPECT_TRUE(log.Contains("agentSlope must be above 0 and below 90 degrees")) << "named in the log";
    // Compared with a default-built struct and not with a number, so a changed default does not
    // break the test.
    EXPECT_EQ(nav().settings().agentSlope, NavMeshBuildSettings{}.agentSlope);
    EXPECT_GT(nav().tileCount(), 0);
}

TEST(SharedShift, TheOffsetMostSurfacesShareWins) {
    struct Case {
        const char* name;
        std::vector<Vec3> deltas;
        Vec3 shift;
    };
    const Vec3 back(0, 0, -100);
    // The offset shared by most surfaces is taken: with two of three at z -100 the result is -100,
    // while one against one gives no shift. In the last case the deltas differ by 0.0005, within
    // the tolerance of 0.001, so they count as the same; the result must then be exactly the first
    // delta, not a mean of the two.
    const Case cases[] = {
        {"no surfaces", {}, Vec3(0)},
        {"none moved", {Vec3(0), Vec3(0)}, Vec3(0)},
        {"all moved back", {back, back, back}, back},
        {"all but one", {back, Vec3(0), back}, back},
        {"one of three on its own", {Vec3(0), Vec3(5, 0, 0), Vec3(0)}, Vec3(0)},
        {"a tie keeps the frame", {back, Vec3(0)}, Vec3(0)},
        {"within the tolerance", {back, back + Vec3(0, 0, 5e-4f)}, back},
    };
    for (const Case& c : cases) EXPECT_EQ(SharedShift(c.deltas, 1e-3f), c.shift) << c.name;
}

}  // namespace
}  // namespace navtest
