/*
 * Keeps the process's single SDL window and OpenGL context in one static State. Open creates the
 * window, then the context, then sets the swap interval, and ends with Sync; Close takes the
 * context down before the window and also serves Open when the context fails. While nothing is
 * open, the other calls do nothing or return zero, false or null.
 */
#include "engine/render/Window.h"

#include "engine/core/Screen.h"
#include "engine/render/detail/GlDevice.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = false;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

bool Window::Open(const WindowSettings& settings, std::string& error) {
    State& state = Current();
    // A second Open keeps the existing window and ignores the new settings.
    if (state.window != nullptr) {
        return true;
    }
    // Only a desktop session's display counts: without one the game runs headless rather than trying the
    // console's video drivers.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    state.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, settings.width), std::max(1, settings.height), flags);
    if (state.window == nullptr) {
        error = std::string("the window cannot be created: ") + SDL_GetError();
        return false;
    }
    state.context = SDL_GL_CreateContext(state.window);
    // The version query needs a current context, which SDL_GL_CreateContext has just made; epoxy
    // reports 3.3 as 33.
    if (state.context == nullptr || epoxy_gl_version() < 33) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    // True only when vsync was asked for and the driver accepted it. When it was not asked for,
    // the interval is set to 0 outright, since the driver's default may be on.
    state.vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    Sync();
    return true;
}

void Window::Close() {
    State& state = Current();
    if (state.context != nullptr) {
        // The device's objects belong to this context: they go first.
        Detail::GlDevice::Release();
        SDL_GL_DeleteContext(state.context);
        state.context = nullptr;
    }
    if (state.window != nullptr) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
    }
    state.vsync = false;
}

bool Window::isOpen() noexcept {
    // The context is the test, not the window: it is made last and goes first.
    return Current().context != nullptr;
}

int Window::drawableWidth() noexcept {
    int width = 0;
    int height = 0;
    if (Current().window != nullptr) {
        SDL_GL_GetDrawableSize(Current().window, &width, &height);
    }
    return width;
}

int Window::drawableHeight() noexcept {
    int width = 0;
    int height = 0;
    if (Current().window != nullptr) {
        SDL_GL_GetDrawableSize(Current().window, &width, &height);
    }
    return height;
}

void Window::Sync() {
    State& state = Current();
    if (state.window == nullptr) {
        return;
    }
    const int width = drawableWidth();
    const int height = drawableHeight();
    // A drawable without area, as a minimized window may report, leaves the last Screen size
    // standing.
    if (width > 0 && height > 0) {
        Screen::SetSize(width, height);
    }
    // The diagonal DPI of the window's display; when it cannot be read, Screen keeps the value it
    // had.
    float dpi = 0.0F;
    const int display = SDL_GetWindowDisplayIndex(state.window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0F) {
        Screen::SetDpi(dpi);
    }
}

void Window::Present() {
    if (Current().window != nullptr) {
        SDL_GL_SwapWindow(Current().window);
    }
}

bool Window::vsync() noexcept {
    return Current().vsync;
}

void* Window::nativeHandle() noexcept {
    return Current().window;
}

} // namespace Engine
