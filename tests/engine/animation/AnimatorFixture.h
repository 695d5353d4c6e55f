#pragma once
// A scene with one animator, test behaviours that record their calls, and a component
// that records the clip events it receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ControllerParser.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace animtest {

// Calls in the order they came: "enter Idle", "update Idle", "exit Idle", "event Step@0.375".
std::vector<std::string>& Calls();

// Records every call it gets.
class Recorder : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::StateInfo& s) override;
    void OnStateUpdate(engine::Animator&, const engine::StateInfo& s) override;
    void OnStateExit(engine::Animator&, const engine::StateInfo& s) override;
};

// Counts calls without allocating, for the allocation test.
class Counter : public engine::StateBehaviour {
public:
    static inline int calls = 0;
    void OnStateEnter(engine::Animator&, const engine::StateInfo&) override { ++calls; }
    void OnStateUpdate(engine::Animator&, const engine::StateInfo&) override { ++calls; }
    void OnStateExit(engine::Animator&, const engine::StateInfo&) override { ++calls; }
};

// Throws from every call.
class Thrower : public engine::StateBehaviour {
public:
    void OnStateUpdate(engine::Animator&, const engine::StateInfo&) override;
};

void RegisterTestBehaviours();

// A controller from JSON text, as if read from "test.json".
engine::Controller ControllerFrom(const std::string& text);

// A folder of its own per test (tests run in parallel).
std::filesystem::path TestFolder();
void WriteFile(const std::filesystem::path& file, const std::string& text);

// Idle ⇄ Walk on "Go"; Idle → Leap on "Jump", back at its end; any state → Dead on "Die".
// Walk loops every 0.5 s with "Step" at 0.25 s; Leap has "Lift" at 0 and "Land" at 0.25 s.
extern const char* const kWalker;

class AnimatorFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;  // exact in binary: clip times add up exactly

    AnimatorFixture();
    // Adds an animator (and the event recorder) on a new object.
    engine::Animator& MakeAnimator(const std::string& controllerText = kWalker);
    std::vector<std::string> TakeCalls();

    engine::Engine engine;
    engine::GameObject* object = nullptr;
};

}  // namespace animtest
