#pragma once
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/window/SdlInput.h"
#include "engine/window/Window.h"

namespace engine {
class AudioOutput;
class SpriteTextures;
class UiRenderer;
class WorldRenderer;
}  // namespace engine

// The game in a desktop window: events to input, frames of the engine, the world and the
// screen drawn, sound played. F11 switches full screen, F3 the frame-time readout, F2 the
// debug lines.
class WindowRun {
public:
    struct Settings {
        int width = 1280, height = 720;
        std::string font;        // a TrueType file for text
        std::string sprites;     // the folder sprites are read from
        std::optional<float> fixedStep;  // none: frames last as long as they take
        std::optional<int> frames;       // none (and no seconds): until the window closes
        std::optional<float> seconds;    // of unscaled time
        std::string screenshot;          // written after the last frame
        bool sound = true;
    };

    // Null, with the reason in `why`, when there is no display to open a window on.
    // Throws engine::WindowError when the display is there but the window, its drawing or
    // its font cannot be set up.
    static std::unique_ptr<WindowRun> Open(engine::Engine& engine, const Settings& settings, std::string& why);
    ~WindowRun();

    // Plays frames until the window closes or the asked frames or time are done, then
    // writes the screenshot. Throws what a frame throws.
    void Play();

    // For tests: called before each frame's events are read, with the frame's number from 0.
    std::function<void(int frame)> beforeFrame;
    engine::Window& window() { return *window_; }
    engine::Engine& engine() { return engine_; }
    // Where the pointer is, in screen pixels from the bottom left (kept by the window's
    // input while the cursor is locked).
    engine::Vec2 pointer() const { return input_.pointer(); }
    // Draws the scene as it is now (what each frame does after its step).
    void Redraw() { DrawFrame(0); }
    // Frame times, in milliseconds of wall time, of the frames played.
    double averageFrameMs() const { return frames_ ? totalMs_ / frames_ : 0; }
    double worstFrameMs() const { return worstMs_; }
    int framesPlayed() const { return frames_; }

private:
    WindowRun(engine::Engine& engine, const Settings& settings);
    bool PumpEvents();  // false: the window was closed
    void OnKey(int scancode);
    void ApplyScreenSize();
    void DrawFrame(double lastFrameMs);

    engine::Engine& engine_;
    Settings settings_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::SpriteTextures> sprites_;
    std::unique_ptr<engine::WorldRenderer> world_;
    std::unique_ptr<engine::UiRenderer> ui_;
    std::unique_ptr<engine::AudioOutput> audio_;
    engine::SdlInput input_;
    std::vector<engine::InputEvent> events_;
    bool showFrameTime_ = false;
    bool showDebugLines_ = false;
    int frames_ = 0;
    double totalMs_ = 0, worstMs_ = 0;
};
