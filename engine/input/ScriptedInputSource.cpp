/*
 * Plays back input written in advance as a queue of frames, each a list of events. Script calls
 * write at cursor_, counted from the next frame to be polled; Wait and Drag move it forward, and
 * each Poll takes one frame off the front. fingers_ and pressOrder_ describe the fingers as of the
 * last script call, which may be ahead of what has been polled. They let wrong scripts fail while
 * they are being written.
 */
#include "engine/input/ScriptedInputSource.h"

#include "runtime/Errors.h"

#include <algorithm>
#include <string>

namespace Engine {

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    if (!frames_.empty()) {
        std::vector<InputEvent>& first = frames_.front();
        events.insert(events.end(), first.begin(), first.end());
        frames_.pop_front();
    }
    // The queue moved up by one, so the cursor follows to stay on the same frame: 2 becomes 1. At
    // 0 it stays, and later calls write into the next frame polled.
    if (cursor_ > 0) {
        --cursor_;
    }
}

// Adds empty frames until the wanted one exists. With cursor 1 and offset 2 the queue grows to
// four frames and the last is returned.
std::vector<InputEvent>& ScriptedInputSource::Frame(std::size_t offset) {
    while (frames_.size() <= cursor_ + offset) {
        frames_.emplace_back();
    }
    return frames_[cursor_ + offset];
}

// MoveTo and Cancel call this only for its check and ignore the position.
Vector2 ScriptedInputSource::FingerAt(int fingerId, const char* action) const {
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) {
        throw Runtime::InvalidOperationError(std::string("Cannot ") + action + " finger " + std::to_string(fingerId) +
                                             ": it is not down.");
    }
    return found->second;
}

ScriptedInputSource& ScriptedInputSource::Wait(int frames) {
    if (frames < 0) {
        throw Runtime::ArgumentOutOfRangeError("frames", "A script cannot go back in time.");
    }
    cursor_ += static_cast<std::size_t>(frames);
    // Creates the frames waited for, so a wait at the end of a script still takes up polls.
    Frame(0);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Push(InputEvent event) {
    Frame(0).push_back(event);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Press(Vector2 position, int fingerId) {
    if (fingers_.count(fingerId) != 0) {
        throw Runtime::InvalidOperationError("Cannot press finger " + std::to_string(fingerId) + ": it is down.");
    }
    fingers_[fingerId] = position;
    pressOrder_.push_back(fingerId);
    return Push(TouchDownEvent{fingerId, position});
}

ScriptedInputSource& ScriptedInputSource::MoveTo(Vector2 position, int fingerId) {
    FingerAt(fingerId, "move");
    fingers_[fingerId] = position;
    return Push(TouchMoveEvent{fingerId, position});
}

ScriptedInputSource& ScriptedInputSource::Drag(Vector2 to, int frames, int fingerId) {
    if (frames < 1) {
        throw Runtime::ArgumentOutOfRangeError("frames", "A drag takes at least one frame.");
    }
    const Vector2 from = FingerAt(fingerId, "drag");
    for (int step = 1; step <= frames; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        // From (0,0) to (100,0) in 4 frames gives x = 25, 50, 75 and 100, starting in the frame
        // after the current one. The last step uses the target itself, free of rounding.
        const Vector2 position = step == frames ? to : from + (to - from) * t;
        Frame(static_cast<std::size_t>(step)).push_back(TouchMoveEvent{fingerId, position});
    }
    fingers_[fingerId] = to;
    // The cursor ends on the frame of the last move, so a Release right after a Drag lands in that
    // same frame.
    cursor_ += static_cast<std::size_t>(frames);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Release(int fingerId) {
    // Read before the finger is forgotten, because the release event reports its last position.
    const Vector2 position = FingerAt(fingerId, "release");
    fingers_.erase(fingerId);
    std::erase(pressOrder_, fingerId);
    return Push(TouchUpEvent{fingerId, position});
}

ScriptedInputSource& ScriptedInputSource::Cancel(int fingerId) {
    FingerAt(fingerId, "cancel");
    fingers_.erase(fingerId);
    std::erase(pressOrder_, fingerId);
    return Push(TouchCancelEvent{fingerId});
}

ScriptedInputSource& ScriptedInputSource::Tap(Vector2 position, int fingerId) {
    return Press(position, fingerId).Wait().Release(fingerId);
}

// Ids count up from the first: three positions from id 3 press fingers 3, 4 and 5, in that order.
ScriptedInputSource& ScriptedInputSource::PressFingers(const std::vector<Vector2>& positions, int firstFingerId) {
    int fingerId = firstFingerId;
    for (const Vector2& position : positions) {
        Press(position, fingerId++);
    }
    return *this;
}

ScriptedInputSource& ScriptedInputSource::ReleaseAll() {
    // A copy, because Release removes each finger from pressOrder_ during the loop.
    const std::vector<int> down = pressOrder_;
    for (const int fingerId : down) {
        Release(fingerId);
    }
    return *this;
}

ScriptedInputSource& ScriptedInputSource::MouseMoveTo(Vector2 position) {
    return Push(MouseMoveEvent{position});
}

ScriptedInputSource& ScriptedInputSource::MouseDown(int button) {
    return Push(MouseButtonDownEvent{button});
}

ScriptedInputSource& ScriptedInputSource::MouseUp(int button) {
    return Push(MouseButtonUpEvent{button});
}

ScriptedInputSource& ScriptedInputSource::Click(Vector2 position, int button) {
    return MouseMoveTo(position).MouseDown(button).Wait().MouseUp(button);
}

ScriptedInputSource& ScriptedInputSource::KeyDown(KeyCode key) {
    return Push(KeyDownEvent{key});
}

ScriptedInputSource& ScriptedInputSource::KeyUp(KeyCode key) {
    return Push(KeyUpEvent{key});
}

// With both events in one frame, InputState would report Down and Up but GetKey would never see
// the key held.
ScriptedInputSource& ScriptedInputSource::KeyPress(KeyCode key) {
    return KeyDown(key).Wait().KeyUp(key);
}

} // namespace Engine
