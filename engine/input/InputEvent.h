#pragma once
// The raw events an input source delivers; Input turns them into the frame's state. Positions are screen
// pixels with the origin at the bottom-left corner and y up (a window source flips its y). Mouse buttons are
// 0 left, 1 right, 2 middle.

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

#include <variant>

namespace Engine {

struct TouchDownEvent {
    int fingerId = 0;
    Vector2 position;
};
struct TouchMoveEvent {
    int fingerId = 0;
    Vector2 position;
};
struct TouchUpEvent {
    int fingerId = 0;
    Vector2 position;
};
// The system took the finger away (a call came in, the gesture left the window); it did not lift.
struct TouchCancelEvent {
    int fingerId = 0;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct MouseButtonDownEvent {
    int button = 0;
};
struct MouseButtonUpEvent {
    int button = 0;
};
struct KeyDownEvent {
    KeyCode key = KeyCode::None;
};
struct KeyUpEvent {
    KeyCode key = KeyCode::None;
};

using InputEvent = std::variant<TouchDownEvent, TouchMoveEvent, TouchUpEvent, TouchCancelEvent, MouseMoveEvent,
                                MouseButtonDownEvent, MouseButtonUpEvent, KeyDownEvent, KeyUpEvent>;

} // namespace Engine
