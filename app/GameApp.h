#pragma once
#include <iosfwd>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowRun.h"

// The train-game command: reads its arguments, loads a scene file and plays it, in a
// window when a display is there (see WindowRun), else headless with a fixed step.
class GameApp {
public:
    struct Options {
        std::string scene;
        std::string assets;  // empty: the folder above the scene's folder
        std::optional<int> frames;
        std::optional<float> seconds;
        float step = 1.0f / 60.0f;
        std::optional<std::uint32_t> seed;  // none: a fresh one, printed with the summary
        std::string script;  // timed presses and calls for a headless run
        bool digest = false;  // print a digest of the scene's stored state at the end
        bool help = false;
        bool headless = false;
        bool stepGiven = false;  // a window run then keeps the fixed step too
        std::string screenshot;  // window: a PNG of the last frame
        int width = 1280, height = 720;  // window size in pixels
        std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        bool sound = true;
    };

    // Limits of what a run may ask for, so that no option makes it run for ever:
    // a frame of 1 ms to 0.25 s, at most ten million frames (46 hours at 60 a second)
    // and a million seconds.
    static constexpr float kMinStep = 0.001f;
    static constexpr float kMaxStep = 0.25f;
    static constexpr int kMaxFrames = 10'000'000;
    static constexpr float kMaxSeconds = 1'000'000;

    // Exit codes: 0 done, 1 the scene could not be loaded or run, 2 bad arguments.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // The same, handing the window to `onWindow` once it is open and the scene loaded
    // (tests drive it from there).
    using WindowHook = std::function<void(WindowRun&)>;
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const WindowHook& onWindow);
    static std::string Usage();
    // Throws std::invalid_argument naming the argument that is wrong.
    static Options Parse(const std::vector<std::string>& args);

private:
    static int Play(const Options& options, std::ostream& out, std::ostream& err, const WindowHook& onWindow);
    static WindowRun::Settings WindowSettings(const Options& options, const std::filesystem::path& assets);
};
