#pragma once
// EventSystem: turns the frame's touches and mouse into the UI's pointer events, and keeps the current selection.
//
// One event system works at a time: current(), the first enabled one (the others wait until it goes). Code that
// needs one and finds none instantiates its template (current() is null then).
//
// Each frame, in its Update, the current event system follows every touch (or, when no finger is down, the mouse's
// left button) as a pointer (PointerEventData.h), using unscaled time (the tuning menu works while game time is
// stopped):
// - The pointer's ray test (GraphicRaycaster.h) gives the object under it, the top hit.
// - Enter and exit: when the object under the pointer changes, the objects it left (up to the common parent) hear
//   pointer-exit, innermost first, and those it came into hear pointer-enter. A finger enters when it goes down and
//   exits everything when it lifts.
// - Press: the object under it loses the selection unless it is the selected one; pointer-down goes to the first
//   object from the hit up through its parents that handles it; that object, or when none handles pointer-down
//   the first that handles clicks, becomes pointerPress. The first object up the chain that handles any drag event
//   becomes pointerDrag and hears initialize-potential-drag.
// - Drag: once the pointer has moved pixelDragThreshold pixels from where it went down, pointerDrag hears
//   begin-drag. If pointerDrag is not pointerPress (a scroll view above a button took the drag), pointerPress hears
//   pointer-up at once and the press can no longer click. While dragging, every frame the pointer moves, pointerDrag
//   hears drag.
// - Release: pointer-up goes to pointerPress wherever the pointer is; then, when the first click handler up from the
//   object under the pointer is pointerPress and the press may still click, it hears click; then, if a drag was
//   under way, the first drop handler up from the object under the pointer hears drop and pointerDrag hears
//   end-drag. So an object that takes its own drag still clicks when released over itself, before its end-drag.
// Every event goes to every enabled component of the receiving object that handles it (ExecuteEvents), each call
// guarded; nothing reaches disabled components or inactive objects.
//
// A finger that the system cancels is released like a lifted one. Where touches stand in for the mouse, the mouse
// left where the last finger lifted is not followed until it moves or presses.
//
// Content fields: "pixelDragThreshold".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/PointerEventData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <vector>

namespace Engine {

class EventSystem final : public Behaviour {
public:
    BRINDLE_OBJECT(EventSystem)

    EventSystem() = default;

    // Screen pixels the pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Makes the object the selection: the old one hears deselect, the new one select. Null clears it.
    void SetSelectedGameObject(GameObject* object);
    // Whether the pointer (a finger id, or -1 for the mouse; any pointer when -1 and no mouse is followed) is over
    // an object that the UI hit at its last update.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The hits of a screen point, top first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;

    // The pointers being followed, by id.
    const std::map<int, PointerEventData>& pointers() const noexcept { return pointers_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Process(int pointerId, const Vector2& position, bool pressed, bool released, bool touch);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, GameObject* over);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool touchSeen_ = false;
    Vector2 lastTouchPosition_;

    BRINDLE_FIELDS(EventSystem, BRINDLE_FIELD(pixelDragThreshold))
};
BRINDLE_TYPE(EventSystem, "Engine.EventSystems", "EventSystem");

} // namespace Engine
