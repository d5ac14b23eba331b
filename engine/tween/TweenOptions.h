#pragma once
// The small option types of tweens: how loops repeat, which update of the frame moves a tween, how a rotation to
// Euler angles turns, and the shape of a shake.
//
// Thread: plain values; any thread.

namespace Engine {

// Restart: every loop plays from the start again. Yoyo: every second loop plays backwards.
enum class LoopType { Restart, Yoyo };

// Normal tweens move after the routines and before the animators; late tweens after LateUpdate (Loop.h).
enum class TweenPhase { Normal, Late };

// Shortest: to the rotation the Euler angles describe, the shorter way. FullTurn: through the Euler angles
// themselves, from the present ones (in [0, 360)), so (0, 360, 0) from no rotation is one whole turn.
enum class RotateMode { Shortest, FullTurn };

struct ShakeOptions {
    // At most this many degrees between one swing's direction and the opposite of the previous (0 .. 180).
    float randomness = 90.0F;
    // The swings shrink towards the end.
    bool fadeOut = true;
    // Every written component is rounded to a whole number.
    bool snapping = false;
    // The shake stays in the x-y plane and leaves z alone.
    bool ignoreZ = false;
};

} // namespace Engine
