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
// "at" is in seconds of unscaled time from the start of the run.
class RunScript final : public engine::EngineSystem {
public:
    struct Step {
        float at = 0;
        std::string kind;  // "call", "set", "key", "axis", "click"
        std::string object, component, operation, name, press = "tap";
        float value = 0;
        engine::Json fieldValue;  // for "set": a field value as a scene file writes it (no links)
    };

    explicit RunScript(engine::Engine& engine) : engine_(engine) {}
    // Reads a script file; throws engine::SceneError naming the file, the place and the problem.
    static std::vector<Step> Read(const std::string& path);
    void SetSteps(std::vector<Step> steps);

    void OnInput() override;

private:
    void Perform(const Step& step);
    engine::Component* Target(const Step& step);

    engine::Engine& engine_;
    std::vector<Step> steps_;
    size_t next_ = 0;
};
