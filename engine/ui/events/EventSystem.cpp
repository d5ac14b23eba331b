/*
 * Turns the frame's touches, or else the mouse, into calls on handler components. Update hands
 * each pointer to Process, which runs one ray test and feeds the top hit to the press, release,
 * hover and drag steps. Those steps share the pointer's PointerEventData in pointers_: what Press
 * stores there decides what Drag and Release send in later frames. Handlers run in the middle of
 * the steps and may change that data, so several fields are read again after a call.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/detail/ExecuteEvents.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(EventSystem);

namespace {

using Detail::ExecuteEvents;

constexpr float kDoubleClickSeconds = 0.3F;
constexpr int kMousePointer = -1;

// Enabled systems in the order they were enabled; the front one is current. Being a function-local
// static, the list exists from its first use.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Handling any one of the three drag kinds is enough, so an object that only handles EndDrag also
// takes the drag and ends the climb before its parents are asked.
GameObject* FindDragHandler(GameObject* object) {
    for (Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr; at = at->parent()) {
        const GameObject& candidate = *at->gameObject();
        if (ExecuteEvents::CanHandle(candidate, EventTriggerType::Drag) ||
            ExecuteEvents::CanHandle(candidate, EventTriggerType::BeginDrag) ||
            ExecuteEvents::CanHandle(candidate, EventTriggerType::EndDrag)) {
            return at->gameObject();
        }
    }
    return nullptr;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    return ancestor != nullptr && object != nullptr && object->transform()->IsChildOf(ancestor->transform());
}

} // namespace

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().front();
}

// Presses and hovers from before a disable are forgotten without any up or exit event. A system
// enabled again joins the back of the list, behind those already waiting.
void EventSystem::OnEnable() {
    pointers_.clear();
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // While a change is under way, a nested call from a select or deselect handler is ignored.
    // During Deselect selected_ still holds the old object; during Select it already holds the new
    // one.
    if (selecting_ || selected_.Get() == object) {
        return;
    }
    selecting_ = true;
    GameObject* previous = selected_.Get();
    ExecuteEvents::Execute(previous, EventTriggerType::Deselect, nullptr);
    selected_ = object;
    ExecuteEvents::Execute(object, EventTriggerType::Select, nullptr);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    // A followed pointer answers for itself alone. With only finger 2 followed and over a button,
    // id -1 falls through to the search below and gives true, while id 0 gives false.
    if (found != pointers_.end()) {
        return static_cast<bool>(found->second.pointerEnter);
    }
    if (pointerId != kMousePointer) {
        return false;
    }
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& entry) { return static_cast<bool>(entry.second.pointerEnter); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::Update() {
    if (current() != this) {
        return;
    }
    const int touches = Input::touchCount();
    if (touches > 0) {
        for (int index = 0; index < touches; ++index) {
            const Touch touch = Input::GetTouch(index);
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            lastTouchPosition_ = touch.position;
            touchSeen_ = true;
            Process(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, released, true);
            // A handler may have disabled this system or its object; the frame's remaining touches
            // are then dropped.
            if (!isActiveAndEnabled()) {
                return;
            }
        }
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    // The mouse that touches stand in for stays where the last finger lifted: it is no pointer hovering there.
    if (touchSeen_ && !pressed && !released && position == lastTouchPosition_ && !pointers_.count(kMousePointer)) {
        return;
    }
    // Reached once the mouse is followed again. Its entry stays in pointers_ after a release,
    // unlike a finger's, so the test above lets it through from then on.
    touchSeen_ = false;
    Process(kMousePointer, position, pressed, released, false);
}

void EventSystem::Process(int pointerId, const Vector2& position, bool pressed, bool released, bool touch) {
    const auto [entry, fresh] = pointers_.try_emplace(pointerId);
    PointerEventData& data = entry->second;
    data.pointerId = pointerId;
    // Must come before position is overwritten: going from (100, 50) to (104, 47) gives (4, -3). A
    // pointer seen for the first time has no earlier position, hence zero.
    data.delta = fresh ? Vector2::zero : position - data.position;
    data.position = position;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        if (touch) {
            // A finger has no hover before it lands, so its enter events are sent here, ahead of
            // pointer-down.
            EnterAndExit(data, over);
        }
        Press(data, over);
    }
    if (released) {
        Release(data, over);
        if (touch) {
            EnterAndExit(data, nullptr);
            // Dropping the entry makes the next touch with this id start afresh, with a zero delta
            // and no earlier press.
            pointers_.erase(pointerId);
            return;
        }
    }
    EnterAndExit(data, over);
    Drag(data);
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    // Set before any handler runs, so that a handler can turn it off for this press; Drag then
    // begins at the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Compares the nearest select handler, not the hit itself, so pressing a child of the selected
    // object keeps the selection. Press only clears; selecting the new object is left to handlers.
    if (ExecuteEvents::FindHandler(over, EventTriggerType::Select) != selected_.Get()) {
        SetSelectedGameObject(nullptr);
    }
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, EventTriggerType::PointerDown, &data);
    if (pressed == nullptr) {
        pressed = ExecuteEvents::FindHandler(over, EventTriggerType::PointerClick);
    }
    const float now = Time::unscaledTime();
    // Time is measured from the previous press, not the first of the series. Presses on one object
    // at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1, since the last gap of 0.4 is too long.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = FindDragHandler(over);
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute(drag, EventTriggerType::InitializePotentialDrag, &data);
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute(pressed, EventTriggerType::PointerUp, &data);
    GameObject* clickHandler = ExecuteEvents::FindHandler(over, EventTriggerType::PointerClick);
    // Read again because the pointer-up handler may have changed it.
    pressed = data.pointerPress.Get();
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, EventTriggerType::PointerClick, &data);
    }
    // Taken before the drop, so a drop handler that alters dragging does not suppress the
    // end-drag. pointerDrag and dragging are cleared only after EndDrag, so both handlers can
    // still read them.
    const bool wasDragging = data.dragging && data.pointerDrag.Get() != nullptr;
    if (wasDragging) {
        ExecuteEvents::ExecuteHierarchy(over, EventTriggerType::Drop, &data);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (wasDragging) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), EventTriggerType::EndDrag, &data);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging) {
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // < 100 and waits, while (6, 8) gives exactly 100 and begins the drag.
        if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute(drag, EventTriggerType::BeginDrag, &data);
        data.dragging = true;
    }
    GameObject* pressed = data.pointerPress.Get();
    // Clearing pointerPress makes this happen once per press, and leaves Release nothing to send
    // pointer-up or click to.
    if (pressed != nullptr && pressed != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(pressed, EventTriggerType::PointerUp, &data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), EventTriggerType::Drag, &data);
}

void EventSystem::EnterAndExit(PointerEventData& data, GameObject* over) {
    GameObject* entered = data.pointerEnter.Get();
    // When both are null but hovered still lists objects, the entered object is gone while others
    // it was inside may remain; they still need their exit, so the step goes on.
    if (over == entered && (over != nullptr || data.hovered.empty())) {
        return;
    }
    if (over == nullptr || entered == nullptr) {
        // Leaves everything it was inside, innermost first.
        const std::vector<Ref<GameObject>> hovered = data.hovered;
        data.hovered.clear();
        for (const Ref<GameObject>& object : hovered) {
            ExecuteEvents::Execute(object.Get(), EventTriggerType::PointerExit, &data);
        }
        data.pointerEnter = nullptr;
        if (over == nullptr) {
            return;
        }
        entered = nullptr;
    }
    // The innermost object that contains both the old and the new one stays entered.
    const Transform* common = nullptr;
    // Moving from A/B/C to A/D finds A: C and B exit, D enters and A hears nothing. Without a
    // shared ancestor common stays null and both whole chains are notified.
    for (const Transform* at = entered != nullptr ? entered->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (IsAncestorOrSelf(at->gameObject(), over)) {
            common = at;
            break;
        }
    }
    for (Transform* at = entered != nullptr ? entered->transform() : nullptr; at != nullptr && at != common;
         at = at->parent()) {
        GameObject* leaving = at->gameObject();
        data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), Ref<GameObject>(leaving)),
                           data.hovered.end());
        ExecuteEvents::Execute(leaving, EventTriggerType::PointerExit, &data);
    }
    data.pointerEnter = over;
    std::vector<GameObject*> entering;
    for (Transform* at = over->transform(); at != nullptr && at != common; at = at->parent()) {
        entering.push_back(at->gameObject());
    }
    std::vector<Ref<GameObject>> hovered(entering.begin(), entering.end());
    // The new chain goes in front of the ancestors that stayed, keeping hovered innermost first,
    // the order in which the full exit above walks it. The list is complete before the first enter
    // handler runs.
    hovered.insert(hovered.end(), data.hovered.begin(), data.hovered.end());
    data.hovered = std::move(hovered);
    for (GameObject* object : entering) {
        ExecuteEvents::Execute(object, EventTriggerType::PointerEnter, &data);
    }
}

} // namespace Engine
