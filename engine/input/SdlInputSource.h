#pragma once
// SdlInputSource: the window's input: SDL2's events as the engine's raw input events, and the window's own
// events as the application's calls.
//
// - The mouse is the first touch, as on the phones the game was made for: the left button's press, drag and
//   release arrive as finger kMouseFingerId down, moves and up, and also as mouse button 0 with the pointer's
//   moves (Input merges the two, so button 0 goes down and up once). The right and middle buttons are mouse
//   buttons 1 and 2 only. Mouse events that SDL makes up from touches are dropped, so a touch counts once.
// - Touch screens' fingers arrive as touches with their own ids (from 1 on, in the order they came down).
// - Positions are the drawable's pixels with the origin at the bottom-left corner: SDL's window coordinates
//   (top-left, in points) are scaled to pixels and flipped.
// - Keys map to KeyCode (others are ignored; a held key's repeats are not new presses).
// - The window's focus gained / lost is OnApplicationFocus(true / false); minimising is OnApplicationPause(true),
//   restoring OnApplicationPause(false); a size change updates Screen (Window::Sync); the close button asks the
//   application to quit (Application::Quit), the normal quit path.
//
// Thread: the main thread only (SDL's event queue is read there).

#include "engine/input/IInputSource.h"

#include <cstdint>
#include <map>

namespace Engine {

class SdlInputSource final : public IInputSource {
public:
    static constexpr int kMouseFingerId = 0;

    // Starts SDL's event subsystem (the window's video subsystem, when open, already has it).
    SdlInputSource();
    ~SdlInputSource() override;

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;
    bool leftHeld_ = false;
};

} // namespace Engine
