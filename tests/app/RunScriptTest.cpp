#include "app/RunScript.h"

#include <gtest/gtest.h>

#include "engine/core/Declare.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

class Pinger : public Component {
    ENGINE_TYPE(Pinger)
public:
    int pings = 0;
    bool sawJump = false;
    void Ping() { ++pings; }
    void Update() override { sawJump = sawJump || Input::GetButtonDown("Jump"); }
};

}  // namespace

ENGINE_DEFINE_TYPE(Pinger, Component) { t.Operation("Ping", &Pinger::Ping); }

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
    e.RunFrames(10);
    EXPECT_EQ(pinger.pings, 1);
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

}  // namespace
