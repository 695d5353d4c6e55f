/*
 * Checks that a script read from JSON acts on a running engine at the times it gives, and that a
 * faulty one is refused with the place of the fault. The scripts act on a small component that
 * records calls, button presses and their frame numbers. Its type is registered before a script
 * naming it is read, since reading already looks up operations and fields. Timing tests fix the
 * frame length first, so a step's time maps to a known frame.
 */
#include "app/RunScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Declare.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

class Pinger : public Component {
    ENGINE_TYPE(Pinger)
public:
    int pings = 0;
    int level = 0;  // at most 10
    GameObject* other = nullptr;
    bool sawJump = false;
    // Zero stands for not yet, so only the first ping and the first jump are kept.
    int pingFrame = 0, jumpFrame = 0;
    void Check() const {
        // This pointer is relative to the component; a refused set logs the step's own place
        // instead, such as /steps/1/set/value.
        if (level > 10) throw FieldError("level is at most 10", "/level");
    }
    void Ping() {
        ++pings;
        if (!pingFrame) pingFrame = Time::frameCount();
    }
    void Update() override {
        // Latched, so that a test can look some frames after the press.
        sawJump = sawJump || Input::GetButtonDown("Jump");
        if (sawJump && !jumpFrame) jumpFrame = Time::frameCount();
    }
};

}  // namespace

ENGINE_DEFINE_TYPE(Pinger, Component) {
    t.Field("level", &Pinger::level);
    t.Field("other", &Pinger::other);
    t.Operation("Ping", &Pinger::Ping);
    t.Validate(&Pinger::Check);
}

namespace {

const std::string kScripts = std::string(TEST_DATA_DIR) + "/scripts/";

TEST(RunScript, PlaysItsStepsAtTheirTimes) {
    TypeRegistry::Register(Pinger::StaticType());
    Engine e;
    e.SetFrameDelta(0.125f);
    e.Service<InputSystem>();
    auto& pinger = e.scene().CreateGameObject("Counter").AddComponent<Pinger>();
    e.Service<RunScript>().SetSteps(RunScript::Read(kScripts + "Good.json"));
    e.RunFrames(3);
    EXPECT_EQ(pinger.pings, 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    e.RunFrames(2);
    EXPECT_TRUE(pinger.sawJump);
    EXPECT_EQ(pinger.pings, 1);
    // A step that has been played must not fire again in later frames.
    e.RunFrames(10);
    EXPECT_EQ(pinger.pings, 1);
}

TEST(RunScript, AKeyAndACallAtTheSameTimeLandInTheSameFrameWhicheverServiceCameFirst) {
    TypeRegistry::Register(Pinger::StaticType());
    Engine e;
    e.SetFrameDelta(0.125f);
    auto& pinger = e.scene().CreateGameObject("Counter").AddComponent<Pinger>();
    // Both steps are due at 0.25 s, which at 0.125 s a frame is frame 2. The call is copied from
    // the key step and so shares its time.
    RunScript::Step key;
    key.at = 0.25f;
    key.kind = "key";
    key.name = "Space";
    RunScript::Step call = key;
    call.kind = "call";
    call.object = "Counter";
    call.component = "Pinger";
    call.operation = "Ping";
    e.Service<InputSystem>();  // made before the script: its hooks still run after the script's
    e.Service<RunScript>().SetSteps({key, call});
    e.RunFrames(4);
    EXPECT_EQ(pinger.pingFrame, 2);
    EXPECT_EQ(pinger.jumpFrame, 2);
}

TEST(RunScript, ABrokenScriptNamesTheFileAndThePlace) {
    TypeRegistry::Register(Pinger::StaticType());
    try {
        RunScript::Read(kScripts + "Bad.json");
        FAIL() << "read";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.pointer(), "/steps/1/call/operation");
        EXPECT_EQ(e.problem(), "Pinger has no operation \"Pong\"");
    }
    EXPECT_THROW(RunScript::Read(kScripts + "Missing.json"), SceneError);
}

// Using a name again overwrites its file, as the table test does for each case. The stream is a
// temporary, so the text is flushed and closed before the path is returned.
std::string WriteScript(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "run-script-" + name + ".json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(RunScript, AStepIsCheckedLikeASceneFieldWithFileAndPlace) {
    TypeRegistry::Register(Pinger::StaticType());
    // Each row is wrapped as the only entry of the steps list, so the pointers start with
    // /steps/0. 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the
    // message can quote it only if the range is checked before narrowing. No scene exists here:
    // reading checks a call or set against the class, not against live objects.
    struct Case {
        const char* steps;
        const char* pointer;
        const char* problem;
    } cases[] = {
        {R"({"at": 1, "key": "Space", "presss": "down"})", "/steps/0/presss",
         "unknown key \"presss\" in a key step (expected: \"at\", \"key\", \"press\")"},
        {R"({"at": 1, "key": "Space", "click": "Go"})", "/steps/0/click", "a step has one kind, not both \"key\", \"click\""},
        {R"({"at": 1})", "/steps/0", "a step has one of \"call\", \"set\", \"key\", \"axis\", \"click\""},
        {R"({"at": 1e39, "key": "Space"})", "/steps/0/at", "expected a time in seconds from 0 to 1000000, not 1e+39"},
        {R"({"at": -1, "key": "Space"})", "/steps/0/at", "expected a time in seconds from 0 to 1000000, not -1"},
        {R"({"key": "Space"})", "/steps/0/at", "expected a time in seconds from 0 to 1000000"},
        {R"({"at": 1, "axis": "Vertical", "value": 1e39})", "/steps/0/value", "expected a number from -1 to 1, not 1e+39"},
        {R"({"at": 1, "axis": "Vertical", "value": -1.5})", "/steps/0/value", "expected a number from -1 to 1, not -1.5"},
        {R"({"at": 1, "call": "Ping"})", "/steps/0/call", "expected an object, found a string"},
        {R"({"at": 1, "call": {"object": "C", "component": "Pinger", "operation": "Ping", "delay": 2}})", "/steps/0/call/delay",
         "unknown key \"delay\" in a call (expected: \"object\", \"component\", \"operation\")"},
        {R"({"at": 1, "set": {"object": "C", "component": "Pinger", "field": "level", "value": "high"}})",
         "/steps/0/set/value", "expected an integer, found a string"},
        {R"({"at": 1, "set": {"object": "C", "component": "Pinger", "field": "level", "value": 1e10}})",
         "/steps/0/set/value", "expected an integer, found a number"},
        {R"({"at": 1, "set": {"object": "C", "component": "Pinger", "field": "other", "value": "C"}})",
         "/steps/0/set/value", "a script cannot set links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const std::string file = WriteScript("bad", std::string(R"({"steps": [)") + c.steps + "]}");
        try {
            RunScript::Read(file);
            // FAIL would leave the test here and skip the remaining cases.
            ADD_FAILURE() << "read";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
    try {
        RunScript::Read(WriteScript("top", R"({"steps": [], "stpes": []})"));
        ADD_FAILURE() << "read";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.pointer(), "/stpes");
    }
}

TEST(RunScript, ASetThatTheClassRefusesIsNotKeptAndNamesTheStep) {
    TypeRegistry::Register(Pinger::StaticType());
    // The echo is a process-wide switch, so it is turned back on at the end for later tests.
    Log::SetEchoToStderr(false);
    // Reading accepts the 11, because the limit sits in Pinger::Check and not in the field's type.
    // With frames of 0.25 s the step at 0 s acts in the first frame, and the one at 0.5 s has come
    // due by the fourth.
    const std::string file = WriteScript("set", R"({"steps": [
      {"at": 0, "set": {"object": "Counter", "component": "Pinger", "field": "level", "value": 4}},
      {"at": 0.5, "set": {"object": "Counter", "component": "Pinger", "field": "level", "value": 11}}
    ]})");
    Engine e;
    e.SetFrameDelta(0.25f);
    auto& pinger = e.scene().CreateGameObject("Counter").AddComponent<Pinger>();
    e.Service<RunScript>().SetSteps(RunScript::Read(file));
    LogCapture log;
    e.RunFrames(1);
    EXPECT_EQ(pinger.level, 4);
    e.RunFrames(3);
    EXPECT_EQ(pinger.level, 4);
    EXPECT_TRUE(log.Contains("script " + file + " at /steps/1/set/value: level is at most 10; Pinger.level is left as it was"));
    Log::SetEchoToStderr(true);
}

}  // namespace
