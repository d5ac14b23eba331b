#pragma once
// One finger on the screen as the frame reports it (Input::GetTouch).

#include "engine/core/math/Vector2.h"

namespace Engine {

// What happened to the finger in this frame. A finger is Began in exactly one frame and Ended or Canceled in
// exactly one later frame; in the frames between it is Moved when its position changed and Stationary when not.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // The source's id of the finger, unique among the fingers down at the same time.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin at the bottom-left corner, y up.
    Vector2 position;
    // Change of position since the previous frame (zero in the Began frame).
    Vector2 deltaPosition;
    // Unscaled seconds since the touch last changed (began or moved), at this frame; 0 in the Began frame.
    float deltaTime = 0.0F;
    // 1 for a single tap; 2, 3, ... when the finger comes down again quickly where the previous tap was.
    int tapCount = 1;
};

} // namespace Engine
