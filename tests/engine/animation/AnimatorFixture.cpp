/*
 * Backs the animation tests with one call log: the test behaviours and the event component append
 * strings to the vector behind Calls(), and a test empties it with TakeCalls() to compare what ran
 * and in which order. The log is static and outlives a single test, so the fixture's constructor
 * clears it. The helpers below build controllers from JSON text and write files into a folder
 * named after the running test.
 */
#include "AnimatorFixture.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Declare.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace animtest {
namespace {

std::string Describe(const char* what, const engine::StateInfo& s) { return std::string(what) + " " + std::string(s.name); }

// Receives the clip events "Step", "Lift" and "Land".
class EventLog : public engine::Component {
    ENGINE_TYPE(EventLog)
public:
    void Step() { Record("Step"); }
    void Lift() { Record("Lift"); }
    void Land() { Record("Land"); }

private:
    void Record(const char* what) {
        std::ostringstream s;
        s << "event " << what << "@" << engine::Time::time();
        Calls().push_back(s.str());
    }
};

}  // namespace
}  // namespace animtest

ENGINE_DEFINE_TYPE(animtest::EventLog, engine::Component) {
    // This string is what a controller's "call" has to name; a clip event that matches no
    // operation on the object is only warned about.
    t.Operation("Step", &animtest::EventLog::Step);
    t.Operation("Lift", &animtest::EventLog::Lift);
    t.Operation("Land", &animtest::EventLog::Land);
}

namespace animtest {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Recorder::OnStateEnter(engine::Animator&, const engine::StateInfo& s) { Calls().push_back(Describe("enter", s)); }
void Recorder::OnStateUpdate(engine::Animator&, const engine::StateInfo& s) { Calls().push_back(Describe("update", s)); }
void Recorder::OnStateExit(engine::Animator&, const engine::StateInfo& s) { Calls().push_back(Describe("exit", s)); }

// Only the update is overridden, so entering a state succeeds and the first "boom" comes on the
// frame after it.
void Thrower::OnStateUpdate(engine::Animator&, const engine::StateInfo&) { throw std::runtime_error("boom"); }

// Runs from both the fixture's constructor and ControllerFrom, so the same names are registered
// again and again in one process.
void RegisterTestBehaviours() {
    engine::StateBehaviourRegistry::Register<Recorder>("Recorder");
    engine::StateBehaviourRegistry::Register<Counter>("Counter");
    engine::StateBehaviourRegistry::Register<Thrower>("Thrower");
}

engine::Controller ControllerFrom(const std::string& text) {
    // Must come before the parse, which refuses a behaviour name it does not know. Plain TEST
    // cases have no fixture to do it for them.
    RegisterTestBehaviours();
    return engine::ControllerParser::Parse(nlohmann::json::parse(text), "test.json", "test");
}

std::filesystem::path TestFolder() {
    // This is null when no test is running, so call TestFolder only from a test or its fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   (std::string("animation-") + info->test_suite_name() + "-" + info->name());
    // Clears what an earlier run left. A second call in the same test would also wipe the files
    // written since the first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text can be read back at
    // once.
    std::ofstream(file) << text;
}

// Tests rely on the order of the states: Idle is 0, Walk 1, Leap 2 and Dead 3.
const char* const kWalker = R"({
  "parameters": [
    {"name": "Go", "type": "bool"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Die", "type": "trigger"}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "behaviours": ["Recorder"],
     "transitions": [
       {"to": "Walk", "conditions": [{"parameter": "Go", "is": true}]},
       {"to": "Leap", "conditions": [{"parameter": "Jump"}]}
     ]},
    {"name": "Walk", "length": 0.5, "loop": true, "behaviours": ["Recorder"],
     "events": [{"time": 0.25, "call": "Step"}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go", "is": false}]}]},
    {"name": "Leap", "length": 0.5, "behaviours": ["Recorder"],
     "events": [{"time": 0.25, "call": "Land"}, {"time": 0, "call": "Lift"}],
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Dead", "length": 2}
  ],
  "fromAnyState": [{"to": "Dead", "conditions": [{"parameter": "Die"}]}]
})";

AnimatorFixture::AnimatorFixture() {
    engine.SetFrameDelta(kFrame);
    RegisterTestBehaviours();
    Calls().clear();
}

engine::Animator& AnimatorFixture::MakeAnimator(const std::string& controllerText) {
    // A second call makes another object named "Walker" and points object at that one; the first
    // stays in the scene.
    object = &engine.scene().CreateGameObject("Walker");
    object->AddComponent<EventLog>();
    auto& animator = object->AddComponent<engine::Animator>();
    animator.SetController(ControllerFrom(controllerText));
    return animator;
}

std::vector<std::string> AnimatorFixture::TakeCalls() {
    std::vector<std::string> out = std::move(Calls());
    // A moved-from vector has no promised content, so it is cleared explicitly.
    Calls().clear();
    return out;
}

}  // namespace animtest
