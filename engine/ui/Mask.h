#pragma once
// Mask: everything below the element is cut to the rectangle of the element's graphic, in drawing and in
// pointer hits, like RectMask2D (a mask here cuts to rectangles, not to the graphic's picture). showMaskGraphic
// off hides the element's own graphic while it still masks.
//
// Content fields: "showMaskGraphic".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class Mask final : public Behaviour {
public:
    BRINDLE_OBJECT(Mask)

    Mask() = default;

    bool showMaskGraphic = true;

    BRINDLE_FIELDS(Mask, BRINDLE_FIELD(showMaskGraphic))
};
BRINDLE_TYPE(Mask, "Engine.UI", "Mask");

} // namespace Engine
