#pragma once
// ScriptedInputSource: input written ahead of time, frame by frame, for tests and the headless harness.
//
// The script is a row of frames; each poll delivers the events of the first one and drops it. Calls write at
// the cursor, which starts at the next frame to be polled and moves on with Wait(n) (and with the gestures
// that span frames, as each says). When a frame is polled, the cursor stays on the same frame of the game, so
// a test may write a few frames, run them, and write more:
//
//     source->Press({100, 200}).Drag({300, 200}, 4).Wait().Release();
//     // frame 1: finger 0 down at (100, 200); frames 2-5: moves in equal steps to (300, 200); frame 6: lifted.
//
// The source remembers where each scripted finger is, so moves and releases need no start point, and it
// refuses a script that cannot happen (pressing a finger that is down, moving or lifting one that is not) with
// Runtime::InvalidOperationError. Push writes any raw event, for scripts that must be odd on purpose.
//
// Thread: the main thread only.

#include "engine/input/IInputSource.h"

#include <deque>
#include <map>
#include <vector>

namespace Engine {

class ScriptedInputSource final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& events) override;

    // Moves the cursor `frames` frames on (0 or more, else Runtime::ArgumentOutOfRangeError "frames").
    ScriptedInputSource& Wait(int frames = 1);
    // Writes the event at the cursor as it is.
    ScriptedInputSource& Push(InputEvent event);

    // Touches.
    ScriptedInputSource& Press(Vector2 position, int fingerId = 0);
    ScriptedInputSource& MoveTo(Vector2 position, int fingerId = 0);
    // Moves the finger to `to` in `frames` equal steps (1 or more), one in each frame after the cursor; the
    // cursor ends on the last step.
    ScriptedInputSource& Drag(Vector2 to, int frames, int fingerId = 0);
    // Lifts the finger where it is.
    ScriptedInputSource& Release(int fingerId = 0);
    ScriptedInputSource& Cancel(int fingerId = 0);
    // Press at the cursor, release in the next frame; the cursor ends on the release.
    ScriptedInputSource& Tap(Vector2 position, int fingerId = 0);
    // Puts fingers firstFingerId, firstFingerId + 1, ... down at the positions, all at the cursor.
    ScriptedInputSource& PressFingers(const std::vector<Vector2>& positions, int firstFingerId = 0);
    // Lifts every scripted finger that is down, all at the cursor, in the order they were pressed.
    ScriptedInputSource& ReleaseAll();

    // The mouse.
    ScriptedInputSource& MouseMoveTo(Vector2 position);
    ScriptedInputSource& MouseDown(int button = 0);
    ScriptedInputSource& MouseUp(int button = 0);
    // Moves the mouse to position and presses the button at the cursor, releases it in the next frame; the
    // cursor ends on the release.
    ScriptedInputSource& Click(Vector2 position, int button = 0);

    // Keys.
    ScriptedInputSource& KeyDown(KeyCode key);
    ScriptedInputSource& KeyUp(KeyCode key);
    // Down at the cursor, up in the next frame; the cursor ends on the release.
    ScriptedInputSource& KeyPress(KeyCode key);

    // Frames written and not yet polled (the last one may be empty).
    int framesPending() const noexcept { return static_cast<int>(frames_.size()); }
    bool fingerDown(int fingerId) const { return fingers_.count(fingerId) != 0; }

private:
    std::vector<InputEvent>& Frame(std::size_t offset);
    Vector2 FingerAt(int fingerId, const char* action) const;

    std::deque<std::vector<InputEvent>> frames_;
    std::size_t cursor_ = 0;
    // Scripted fingers that are down, by id, with their last scripted position; pressOrder_ keeps their order.
    std::map<int, Vector2> fingers_;
    std::vector<int> pressOrder_;
};

} // namespace Engine
