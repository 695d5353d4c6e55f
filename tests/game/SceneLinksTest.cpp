// A scene file that leaves out a link or a template that a component uses every
// frame is refused when it loads, with the file and the field named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "game/GameTypes.h"

using namespace engine;

namespace {

// One component type under test. The keys in required must also stand in fields, since the test
// erases them from a copy of that set and expects the erasure alone to cause the refusal.
struct LinkCase {
    const char* type;
    Json fields;                        // a complete set, which loads
    std::vector<const char*> required;  // each one left out in turn must be refused
};

// The parts that the subjects link to, then the subject itself (object 5).
Json SceneWith(const char* type, const Json& fields) {
    // The order of this array matters: FuelBar is 0, Distance 1, Joystick 2, Player 3, Train 4 and
    // Subject 5, and the tests spell out /objects/5/components/0 in the pointers they expect. A
    // helper object added before Subject shifts that index. Train carries a TrainManager with both
    // of its links set, so that a refusal points at the subject.
    return Json{{"objects",
                 {{{"name", "FuelBar"}, {"id", "bar"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Slider"}}}}},
                  {{"name", "Distance"},
                   {"id", "distance"},
                   {"components", {{{"type", "RectTransform"}}, {{"type", "TextLabel"}}}}},
                  {{"name", "Joystick"}, {"id", "stick"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Joystick"}}}}},
                  {{"name", "Player"},
                   {"id", "body"},
                   {"components",
                    {{{"type", "CharacterCapsule"}}, {{"type", "GroundDetector"}}, {{"type", "CharacterMover"}}}}},
                  {{"name", "Train"},
                   {"id", "train"},
                   {"components",
                    {{{"type", "TrainManager"}, {"fields", {{"fuelBar", "bar"}, {"totalDistanceTravaledText", "distance"}}}}}}},
                  {{"name", "Subject"}, {"components", {{{"type", type}, {"fields", fields}}}}}}}};
}

class SceneLinks : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);  // the subjects' own creation may complain of missing managers
        RegisterGameTypes();
        Resources::SetRoot(std::string(TEST_DATA_DIR) + "/resources");
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    // The problem and the place of the refusal; empty when the scene loaded.
    static std::pair<std::string, std::string> Load(const char* type, const Json& fields) {
        // A new engine for each call, so that no object of an earlier load is in the scene when
        // the roots are checked.
        Engine engine;
        try {
            SceneLoader::LoadJson(engine.scene(), SceneWith(type, fields), "links.json");
        } catch (const SceneError& e) {
            // These are EXPECT checks because the ASSERT macros of googletest return without a
            // value and do not compile in a function that returns one. Another type of exception
            // is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find("links.json"), std::string::npos) << e.what();
            EXPECT_TRUE(engine.scene().roots().empty()) << "nothing of a refused scene stays";
            return {e.problem(), e.pointer()};
        }
        return {};
    }
};

TEST_F(SceneLinks, EachLinkOrTemplateUsedEveryFrameMustBeSet) {
    const std::vector<LinkCase> cases = {
        {"TrainManager", {{"fuelBar", "bar"}, {"totalDistanceTravaledText", "distance"}}, {"fuelBar", "totalDistanceTravaledText"}},
        {"LocationManager",
         {{"locationPrefabs", {"World/Poi1"}},
          {"townPrefab", "World/Town"},
          {"endLocationPrefab", "World/End"},
          {"train", "train"},
          {"player", "body"}},
         {"townPrefab", "endLocationPrefab", "train", "player"}},
        {"NotificationManager",
         {{"notificationPrefab", "UI/Notification"}, {"interectionMessageText", "distance"}},
         {"notificationPrefab", "interectionMessageText"}},
        {"SimpleCharacterController",
         {{"capsule", "body"}, {"mover", "body"}, {"groundDetector", "body"}, {"joystick", "stick"}},
         {"capsule", "mover", "groundDetector", "joystick"}},
        {"Fog", {{"player", "body"}}, {"player"}},
        {"OrbitingCamera", {{"target", "body"}}, {"target"}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Comes first, because if the whole set did not load, the refusals below would prove
        // nothing about the field left out.
        EXPECT_EQ(Load(c.type, c.fields).first, "") << "the complete set loads";
        for (const char* field : c.required) {
            SCOPED_TRACE(field);
            Json partial = c.fields;
            partial.erase(field);
            const auto [problem, pointer] = Load(c.type, partial);
            // Searching backwards from position 0 can match just at the start, so the result is 0
            // when the problem begins with the field's name and npos when it does not.
            EXPECT_EQ(problem.rfind(field, 0), 0u) << problem;
            EXPECT_EQ(pointer, std::string("/objects/5/components/0/fields/") + field);
            partial[field] = nullptr;
            // Compares the places alone. Had both loads gone through, both pointers would be empty
            // and equal, but then the pointer check above would already have failed.
            EXPECT_EQ(Load(c.type, partial).second, pointer) << "null is no better than left out";
        }
    }
}

TEST_F(SceneLinks, ValuesThatCannotWorkAreRefused) {
    struct Case {
        const char* type;
        Json fields;
        const char* problem;
        const char* field;
    };
    // The links are all filled in, but one value in each set is unusable: -1 lies under the
    // minimum of 0, bar is an existing object without a TrainManager, and World/Poi1 is a template
    // whose root has no TextLabel. The second message quotes the object's name, FuelBar, not the
    // id bar that the field holds.
    const std::vector<Case> cases = {
        {"TrainManager",
         {{"fuelBar", "bar"}, {"totalDistanceTravaledText", "distance"}, {"maxFuel", -1}},
         "maxFuel must be a number of at least 0",
         "maxFuel"},
        {"LocationManager",
         {{"locationPrefabs", {"World/Poi1"}},
          {"townPrefab", "World/Town"},
          {"endLocationPrefab", "World/End"},
          {"train", "bar"},
          {"player", "body"}},
         "train must name the object that carries TrainManager, not \"FuelBar\"",
         "train"},
        {"NotificationManager",
         {{"notificationPrefab", "World/Poi1"}, {"interectionMessageText", "distance"}},
         "notificationPrefab \"World/Poi1\" has no TextLabel on its root object",
         "notificationPrefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const auto [problem, pointer] = Load(c.type, c.fields);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(pointer, std::string("/objects/5/components/0/fields/") + c.field);
    }
}

}  // namespace
