/*
 * Runs the engine inside an SDL window. Construction makes the window, then the renderers, then
 * optional sound. Play then loops: read events, step the engine, apply the cursor lock that step
 * left, update sound, draw, present. Each SDL event passes through input_, which turns it into
 * engine events in the reused events_ buffer, and these are posted to InputSystem before the step.
 * The window's size matters to input_ and InputSystem too, so a change of size goes through
 * ApplyScreenSize.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiPointer.h"
#include "engine/window/AudioOutput.h"

namespace {

// A frame that took longer than this (a pause in a debugger, a dragged window) counts as
// this long, so the game does not leap.
constexpr double kLongestFrame = 0.1;

}  // namespace

std::unique_ptr<WindowRun> WindowRun::Open(engine::Engine& engine, const Settings& settings, std::string& why) {
    if (!engine::Window::DisplayAvailable(why)) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WindowRun>(new WindowRun(engine, settings));
}

WindowRun::WindowRun(engine::Engine& engine, const Settings& settings) : engine_(engine), settings_(settings) {
    engine::WindowSettings ws;
    ws.title = "Steam Train";
    ws.width = settings.width;
    ws.height = settings.height;
    window_ = std::make_unique<engine::Window>(ws);
    // Both renderers are built from *sprites_, so it must exist first. Members are destroyed in
    // reverse order of declaration: the renderers go before sprites_, and window_ after them.
    sprites_ = std::make_unique<engine::SpriteTextures>(settings.sprites);
    world_ = std::make_unique<engine::WorldRenderer>(*sprites_);
    ui_ = std::make_unique<engine::UiRenderer>(settings.font, *sprites_);
    // audio_ stays null when sound is off, so every use of it tests it first.
    if (settings.sound) audio_ = engine::AudioOutput::Open();
    events_.reserve(64);
    // The pointer's presses reach the widgets from the first frame on.
    engine_.Service<engine::UiPointer>();
    ApplyScreenSize();
}

// Defined here because the header only forward-declares the renderers and AudioOutput, and
// unique_ptr needs the complete type to delete them.
WindowRun::~WindowRun() = default;

void WindowRun::ApplyScreenSize() {
    window_->RefreshSize();
    input_.SetWindowSize(window_->width(), window_->height());
    // InputSystem is told at least 1 by 1, even if the window reports a zero side; input_ gets the
    // size as it is.
    engine_.Service<engine::InputSystem>().SetScreenSize(std::max(window_->width(), 1), std::max(window_->height(), 1));
}

void WindowRun::OnKey(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_F11:
            window_->ToggleFullscreen();
            // Applied at once, without waiting for a size event to arrive.
            ApplyScreenSize();
            break;
        case SDL_SCANCODE_F3: showFrameTime_ = !showFrameTime_; break;
        case SDL_SCANCODE_F2: showDebugLines_ = !showDebugLines_; break;
        default: break;
    }
}

bool WindowRun::PumpEvents() {
    auto& input = engine_.Service<engine::InputSystem>();
    SDL_Event e;
    // A quit event only clears the flag: the rest of the queue is still read and posted before
    // false is returned.
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyScreenSize();
        // Repeats are skipped, or holding F11 would keep flipping full screen. The key still goes
        // on to input_ below.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) OnKey(e.key.keysym.scancode);
        events_.clear();
        input_.Translate(e, events_);
        for (const engine::InputEvent& ie : events_) input.Post(ie);
    }
    return open;
}

void WindowRun::DrawFrame(double lastFrameMs) {
    const engine::Scene& scene = engine_.scene();
    world_->Draw(scene, window_->width(), window_->height(),
                 showDebugLines_ ? engine_.FindService<engine::DebugDraw>() : nullptr);
    ui_->Draw(scene, window_->width(), window_->height(), engine_.FindService<engine::UiPointer>());
    if (engine_.Service<engine::InputSystem>().cursorLockMode() == engine::CursorLockMode::Locked)
        ui_->DrawPointer(input_.pointer());
    if (showFrameTime_) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f ms", lastFrameMs);
        ui_->DrawReadout(text);
    }
}

void WindowRun::Play() {
    using Clock = std::chrono::steady_clock;
    const double step = settings_.fixedStep.value_or(1.0 / 60.0);
    // A frame count wins over seconds, and -1 means no limit. With a fixed step of 0.02, 2 seconds
    // give 100 frames; a time shorter than half a step still gives one.
    const int limit = settings_.frames ? *settings_.frames
                      : settings_.seconds
                          ? std::max(1, static_cast<int>(static_cast<double>(*settings_.seconds) / step + 0.5))
                          : -1;
    const bool realTime = !settings_.fixedStep;
    auto last = Clock::now();
    double lastFrameMs = 0;
    for (int frame = 0; limit < 0 || frame < limit; ++frame) {
        if (beforeFrame) beforeFrame(frame);
        if (!PumpEvents()) break;
        const auto start = Clock::now();
        if (realTime) {
            const double dt = std::chrono::duration<double>(start - last).count();
            // A pause of 0.5 s counts as 0.1 s, and the lower bound keeps the delta above zero.
            // With a fixed step the engine's delta is left untouched here.
            engine_.SetFrameDelta(static_cast<float>(std::clamp(dt, 1e-4, kLongestFrame)));
        }
        last = start;
        engine_.Step();
        // Read after the step, since game code may have changed the mode during it.
        const auto lock = engine_.Service<engine::InputSystem>().cursorLockMode();
        window_->ApplyCursorLock(lock);
        input_.SetLocked(lock == engine::CursorLockMode::Locked);
        if (audio_) audio_->Update(engine_.scene());
        // This frame's time is not known until it is drawn, so the readout shows the previous
        // one's, and 0.0 on the first.
        DrawFrame(lastFrameMs);
        window_->Finish();
        // The frame's time: input, step, sound and drawing, not the wait for the display.
        lastFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        totalMs_ += lastFrameMs;
        worstMs_ = std::max(worstMs_, lastFrameMs);
        ++frames_;
        // Frames count from 0, so a limit of 3 saves at frame 2. The time is already measured, so
        // writing the file does not count in it.
        if (limit >= 0 && frame + 1 == limit && !settings_.screenshot.empty()) window_->SaveScreenshot(settings_.screenshot);
        window_->Present();
    }
    if (audio_) audio_->StopAll();
}
