#pragma once
#include <string>

#include "engine/input/CursorLockMode.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Window";
    int width = 1280;  // pixels
    int height = 720;
    bool vsync = true;
};

// A desktop window with an OpenGL 3.3 core context, current on the thread that made it.
// One at a time.
class Window {
public:
    // Whether a window can be opened at all (a display is there); `why` gets the reason
    // when it cannot.
    static bool DisplayAvailable(std::string& why);

    // Throws WindowError naming what failed.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels, as last seen (resizes update it).
    int width() const { return width_; }
    int height() const { return height_; }
    void RefreshSize();

    void SetSize(int width, int height);
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Locked: relative mouse (the pointer does not move, motion still comes);
    // Confined: the pointer is kept inside the window; None: free.
    void ApplyCursorLock(CursorLockMode mode);

    void Present();
    // Waits until the drawing asked so far is done (to time it).
    void Finish();
    // Writes what the last frame drew as a PNG; throws WindowError naming the file.
    void SaveScreenshot(const std::string& path) const;

    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fullscreen_ = false;
    CursorLockMode lock_ = CursorLockMode::None;
};

}  // namespace engine
