/*
 * Holds an SDL window, its OpenGL context and the SDL subsystems behind them for the life of the
 * object. The constructor acquires them in order and undoes the earlier steps by hand on failure,
 * because a destructor does not run for an object whose constructor threw. width_ and height_ are
 * cached, so whoever handles the window's events must call RefreshSize when the user resizes it.
 * SaveScreenshot reads the back buffer and therefore belongs between drawing and Present, since a
 * swap leaves that buffer's content undefined.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/window/WindowError.h"

namespace engine {
namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

// Starts the video subsystem and gives it back at once. SDL counts the starts, so a window that is
// already open keeps its own.
bool Window::DisplayAvailable(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(const WindowSettings& settings) {
    // A mouse is a mouse and a finger a finger: the window makes each into the other itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
        throw WindowError(SdlError("cannot start the video system"));
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        // Taken before the clean-up, whose own SDL calls could replace the error text.
        const std::string message = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        throw WindowError(message);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = SdlError("cannot make an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        throw WindowError(message);
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    RefreshSize();
}

Window::~Window() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

void Window::RefreshSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    RefreshSize();
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

void Window::ApplyCursorLock(CursorLockMode mode) {
    if (mode == lock_) return;
    lock_ = mode;
    SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    // Locked and Confined both grab the pointer, so going from one to the other changes only the
    // relative mode.
    SDL_SetWindowGrab(window_, mode == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Finish() { glFinish(); }

void Window::SaveScreenshot(const std::string& path) const {
    const int w = width_, h = height_;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // Rows are read without padding. Under the default alignment of 4, a width of 101 would take
    // 304 bytes a row instead of 303 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom up, a picture's top down.
    std::vector<unsigned char> flipped(pixels.size());
    // Picture row y comes from row h - 1 - y of what was read: at height 720, row 0 comes from row
    // 719.
    const size_t row = static_cast<size_t>(w) * 3;
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    // The surface borrows the memory of `flipped` without copying it, so the vector must outlive
    // it. It is freed before the result is checked, so the throw does not leak it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 24, static_cast<int>(row), SDL_PIXELFORMAT_RGB24);
    if (!surface) throw WindowError(SdlError("cannot hold the screenshot for " + path));
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw WindowError("cannot write the screenshot " + path + ": " + IMG_GetError());
}

}  // namespace engine
