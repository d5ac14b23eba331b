#pragma once
// ScaleData: one scale step of a button (ButtonScaleBehaviour.h): the local scale to reach, in how many seconds,
// and the curve used as the ease. A data asset, so that the buttons of every screen share their steps.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Vector3.h"
#include "runtime/Reflection.h"

class ScaleData final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(ScaleData)

    Engine::Vector3 scale = Engine::Vector3(1.0F, 1.0F, 1.0F);
    float duration = 0.0F;
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);

    BRINDLE_FIELDS(ScaleData, BRINDLE_FIELD(scale), BRINDLE_FIELD(duration), BRINDLE_FIELD(ease))
};
BRINDLE_TYPE(ScaleData, "", "ScaleData", Bases<Engine::ScriptableObject>);
