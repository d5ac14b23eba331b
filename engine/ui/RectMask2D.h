#pragma once
// RectMask2D: everything below the element is cut to the element's rectangle, in drawing and in pointer hits
// (scroll views use it on their viewport). Masks below it cut further.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class RectMask2D final : public Behaviour {
public:
    BRINDLE_OBJECT(RectMask2D)

    RectMask2D() = default;

    BRINDLE_FIELDS(RectMask2D)
};
BRINDLE_TYPE(RectMask2D, "Engine.UI", "RectMask2D");

} // namespace Engine
