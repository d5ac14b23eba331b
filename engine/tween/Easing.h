#pragma once
// Eases: how a tween's progress follows its time. Each ease maps normalised time t (0 at the start, 1 at the end)
// to progress, 0 at t = 0 and 1 at t = 1; the Back and Elastic kinds overshoot in between, and progress may then
// lie outside [0, 1].
//
// The kinds are the standard power, sine, exponential, circular, elastic, back and bounce curves, each as In
// (slow start), Out (slow end) and InOut (both). Data assets and event payloads name them by their enum names
// ("OutQuad"). Back overshoots by the usual 1.70158 (2.5949095 for InOut); Elastic swings with amplitude 1 and
// period 0.3 (0.45 for InOut).
//
// Thread: pure functions; any thread.

#include "runtime/EnumInfo.h"

namespace Engine {

enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
BRINDLE_ENUM(Ease, "Engine", "Ease", Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
             OutBounce, InOutBounce);

class Easing {
public:
    Easing() = delete;

    // Progress at normalised time t; t is clamped to [0, 1] first, so the ends are exact.
    static float Evaluate(Ease ease, float t);
};

} // namespace Engine
