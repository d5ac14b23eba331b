#pragma once
// Window: the one window the game draws into (SDL2), with its OpenGL 3.3 core context (through libepoxy).
//
// Open makes the window (portrait 540 × 960 by default, resizable, high-DPI aware) and its context, switches
// vsync on where the driver has it, and sets Screen's size (the drawable's pixels, which differ from the window's
// size on high-DPI displays) and DPI. Sync() re-reads them after a resize; the SDL input source calls it on every
// size change. Without a display, Open fails with a message and nothing is left open: the game then runs headless.
// Present() shows the frame drawn since the last one. Close() (and the end of the program) closes it.
//
// Hidden windows (tests, benchmarks) draw like visible ones.
//
// Thread: the main thread only.

#include <string>

namespace Engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::string title = "Brindle";
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
};

class Window {
public:
    // True when the window and its context are open; `error` says why not otherwise.
    static bool Open(const WindowSettings& settings, std::string& error);
    static void Close();
    static bool isOpen() noexcept;

    // Pixels of the drawable (the OpenGL framebuffer).
    static int drawableWidth() noexcept;
    static int drawableHeight() noexcept;
    // Screen size and DPI from the window as it is now.
    static void Sync();
    static void Present();
    // Whether vsync took (the loop then need not sleep to pace frames).
    static bool vsync() noexcept;
    // The SDL window (SDL_Window*), for the input source and the GUI pass.
    static void* nativeHandle() noexcept;
};

} // namespace Engine
