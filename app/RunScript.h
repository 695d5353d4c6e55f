#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"

// A script of timed actions for headless runs: what a player's presses and clicks
// would do, so that a run without a window can play the game.
//
//   {"steps": [
//     {"at": 1.0, "call": {"object": "Train", "component": "TrainManager", "operation": "StartEngine"}},
//     {"at": 2.0, "key": "Space"},                       // a tap: down, then up a frame later
//     {"at": 3.0, "key": "W", "press": "down"},          // "down", "up" or "tap"
//     {"at": 3.0, "axis": "Vertical", "value": 1},
//     {"at": 4.0, "set": {"object": "Train", "component": "TrainManager", "field": "currentFuel", "value": 100}},
//     {"at": 9.0, "click": "NewGameButton"}             // a button, by its object's name
//   ]}
// "at" is in seconds of unscaled time from the start of the run, at most a million; an axis
// value is from -1 to 1. A step names one kind, with only that kind's keys. A "set" value is
// checked when the script is read, as a scene file's would be, and the class's own checks
// run when it is played: a value that they refuse is not kept (an error names the step).
class RunScript final : public engine::EngineSystem {
public:
    struct Step {
        float at = 0;
        std::string kind;  // "call", "set", "key", "axis", "click"
        std::string object, component, operation, name, press = "tap";
        float value = 0;
        engine::Json fieldValue;  // for "set": a field value as a scene file writes it (no links)
        std::string source, pointer;  // the file and the step's place in it, for messages
    };

    static constexpr double kMaxAt = 1'000'000;

    explicit RunScript(engine::Engine& engine) : engine_(engine) {}
    // Reads a script file; throws engine::SceneError naming the file, the place and the problem.
    static std::vector<Step> Read(const std::string& path);
    void SetSteps(std::vector<Step> steps);

    engine::ServiceOrder order() const override { return engine::ServiceOrder::ScriptedInput; }
    void OnInput() override;

private:
    void Perform(const Step& step);
    void Set(const Step& step, engine::Component& target);
    engine::Component* Target(const Step& step);

    engine::Engine& engine_;
    std::vector<Step> steps_;
    size_t next_ = 0;
};
