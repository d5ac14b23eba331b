#pragma once
// GraphicRaycaster: on a root canvas, lets the pointer hit the graphics of the canvas's tree (its nested canvases
// included). A root canvas without an enabled raycaster takes no pointer events (a world-space canvas of health bars
// lets touches through to what lies behind it).
//
// A graphic is hit when it is enabled and a raycastTarget, its object is active, no canvas group above it has
// blocksRaycasts off, the screen point lies within its canvas's camera viewport (camera canvases), the point's ray
// meets the graphic's plane in front of the camera inside its rectangle, and inside every mask above it. Texts are
// not hit: a press on a label goes to what lies beneath it (its button). Hits come top first, in the order the
// canvases and their elements draw (Canvas.h): overlays above camera canvases, canvases of later cameras above
// earlier ones, higher sorting orders above lower, later elements above earlier ones.
//
// Content fields: none.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/events/PointerEventData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <vector>

namespace Engine {

class GraphicRaycaster final : public Behaviour {
public:
    BRINDLE_OBJECT(GraphicRaycaster)

    GraphicRaycaster() = default;

    // Every hit of the point by every enabled raycaster's canvas, top first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

    BRINDLE_FIELDS(GraphicRaycaster)
};
BRINDLE_TYPE(GraphicRaycaster, "Engine.UI", "GraphicRaycaster");

} // namespace Engine
