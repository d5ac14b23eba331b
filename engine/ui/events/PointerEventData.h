#pragma once
// PointerEventData: one pointer (a finger, or the mouse) as the event system follows it, handed to every pointer
// event handler. Positions are screen pixels, origin at the bottom left.
//
// - position: where the pointer is now; delta: how far it moved since the previous frame; pressPosition: where it
//   went down.
// - pointerEnter: the object it is over; pointerPress: the object that took its press (a pointer-down or click
//   handler), cleared when another object takes the drag; rawPointerPress: the object hit at the press;
//   pointerDrag: the object that takes its drag; dragging: the drag has begun (the pointer moved past the
//   threshold); eligibleForClick: the press may still become a click.
// - clickCount: 1, or more when the same object is clicked again within 0.3 seconds; clickTime: unscaled time of
//   the last press.
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

#include <vector>

namespace Engine {

// What a ray test hit: the object of the graphic, its screen position, and its place in the hit order (0 top).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    int index = 0;

    bool isValid() const noexcept { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    // The finger id, or -1 for the mouse's left button.
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // The objects the pointer is inside, innermost first.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0F;

    bool IsPointerMoving() const noexcept { return delta.sqrMagnitude() > 0.0F; }
};

} // namespace Engine
