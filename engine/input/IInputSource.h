#pragma once
// Where input comes from: a window's events, or a script (ScriptedInputSource) in tests and the headless
// harness. Input polls its source once per frame, at the start of the frame's Input phase.
//
// Thread: Poll runs on the main thread. A source whose events arrive on another thread buffers them itself.

#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine {

class IInputSource {
public:
    IInputSource() = default;
    IInputSource(const IInputSource&) = delete;
    IInputSource& operator=(const IInputSource&) = delete;
    virtual ~IInputSource() = default;

    // Appends the events that arrived since the previous poll, in the order they happened.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

} // namespace Engine
