/*
 * Finds which object takes an event and calls the matching handlers on it. Queries and deliveries
 * share one test, Takes, so FindHandler, CanHandle and Execute agree on which components count.
 * Execute copies the object's components into handles first, then tests each one just before its
 * call, because an earlier handler may have disabled or destroyed it. Implements and Dispatch hold
 * parallel switches over the event kinds: a new kind needs a case in both, or it is never
 * delivered.
 */
#include "engine/ui/events/detail/ExecuteEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/PointerEventData.h"

#include <vector>

namespace Engine::Detail {

namespace {

// Casts across from the component to the handler interface, which Component itself does not derive
// from. True means that the interface was found and the call was made under the guard; it says
// nothing of how the handler's own work ended.
template <class Handler, class Call> bool Deliver(Component& component, Call call) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler == nullptr) {
        return false;
    }
    Guard::Call(&component, [&] { call(*handler); });
    return true;
}

// Calls the component's handler of that kind, if it implements it; whether it did.
bool Dispatch(Component& component, EventTriggerType kind, PointerEventData* data) {
    // Handlers take the data by reference, so a null pointer is replaced by a default object. It
    // lives for this call only: what a handler writes to it is lost, and the next component gets a
    // fresh one.
    PointerEventData empty;
    PointerEventData& event = data != nullptr ? *data : empty;
    switch (kind) {
    case EventTriggerType::PointerEnter:
        return Deliver<IPointerEnterHandler>(component, [&](auto& h) { h.OnPointerEnter(event); });
    case EventTriggerType::PointerExit:
        return Deliver<IPointerExitHandler>(component, [&](auto& h) { h.OnPointerExit(event); });
    case EventTriggerType::PointerDown:
        return Deliver<IPointerDownHandler>(component, [&](auto& h) { h.OnPointerDown(event); });
    case EventTriggerType::PointerUp:
        return Deliver<IPointerUpHandler>(component, [&](auto& h) { h.OnPointerUp(event); });
    case EventTriggerType::PointerClick:
        return Deliver<IPointerClickHandler>(component, [&](auto& h) { h.OnPointerClick(event); });
    case EventTriggerType::InitializePotentialDrag:
        return Deliver<IInitializePotentialDragHandler>(component,
                                                        [&](auto& h) { h.OnInitializePotentialDrag(event); });
    case EventTriggerType::BeginDrag:
        return Deliver<IBeginDragHandler>(component, [&](auto& h) { h.OnBeginDrag(event); });
    case EventTriggerType::Drag:
        return Deliver<IDragHandler>(component, [&](auto& h) { h.OnDrag(event); });
    case EventTriggerType::EndDrag:
        return Deliver<IEndDragHandler>(component, [&](auto& h) { h.OnEndDrag(event); });
    case EventTriggerType::Drop:
        return Deliver<IDropHandler>(component, [&](auto& h) { h.OnDrop(event); });
    case EventTriggerType::Select:
        return Deliver<ISelectHandler>(component, [](auto& h) { h.OnSelect(); });
    case EventTriggerType::Deselect:
        return Deliver<IDeselectHandler>(component, [](auto& h) { h.OnDeselect(); });
    default:
        return false;
    }
}

// Mirrors Dispatch's mapping from kind to interface without calling anything, so a const component
// can be asked. A kind with no case is refused.
bool Implements(const Component& component, EventTriggerType kind) {
    switch (kind) {
    case EventTriggerType::PointerEnter:
        return dynamic_cast<const IPointerEnterHandler*>(&component) != nullptr;
    case EventTriggerType::PointerExit:
        return dynamic_cast<const IPointerExitHandler*>(&component) != nullptr;
    case EventTriggerType::PointerDown:
        return dynamic_cast<const IPointerDownHandler*>(&component) != nullptr;
    case EventTriggerType::PointerUp:
        return dynamic_cast<const IPointerUpHandler*>(&component) != nullptr;
    case EventTriggerType::PointerClick:
        return dynamic_cast<const IPointerClickHandler*>(&component) != nullptr;
    case EventTriggerType::InitializePotentialDrag:
        return dynamic_cast<const IInitializePotentialDragHandler*>(&component) != nullptr;
    case EventTriggerType::BeginDrag:
        return dynamic_cast<const IBeginDragHandler*>(&component) != nullptr;
    case EventTriggerType::Drag:
        return dynamic_cast<const IDragHandler*>(&component) != nullptr;
    case EventTriggerType::EndDrag:
        return dynamic_cast<const IEndDragHandler*>(&component) != nullptr;
    case EventTriggerType::Drop:
        return dynamic_cast<const IDropHandler*>(&component) != nullptr;
    case EventTriggerType::Select:
        return dynamic_cast<const ISelectHandler*>(&component) != nullptr;
    case EventTriggerType::Deselect:
        return dynamic_cast<const IDeselectHandler*>(&component) != nullptr;
    default:
        return false;
    }
}

// Having the interface is not enough. An EventTrigger implements the drag interfaces whatever its
// entries are, so for Drag it passes Implements and HandlesEvent has the last word.
bool Takes(const Component& component, EventTriggerType kind) {
    if (!Implements(component, kind)) {
        return false;
    }
    // A component that is not a Behaviour skips the enabled test and can still take the event.
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
        return false;
    }
    const auto* handler = dynamic_cast<const IEventSystemHandler*>(&component);
    return handler == nullptr || handler->HandlesEvent(kind);
}

} // namespace

bool ExecuteEvents::CanHandle(const GameObject& object, EventTriggerType kind) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    for (const Component* component : object.GetComponents<Component>()) {
        if (Takes(*component, kind)) {
            return true;
        }
    }
    return false;
}

bool ExecuteEvents::Execute(GameObject* object, EventTriggerType kind, PointerEventData* eventData) {
    if (object == nullptr || !object->activeInHierarchy()) {
        return false;
    }
    // Handles instead of raw pointers: a handler may destroy a component later in the list, and
    // Get is checked for null before each use.
    std::vector<Ref<Component>> components;
    for (Component* component : object->GetComponents<Component>()) {
        components.emplace_back(component);
    }
    bool delivered = false;
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        if (component == nullptr || component->IsDestroying() || !Takes(*component, kind)) {
            continue;
        }
        // Dispatch stands left of the || so that it runs for each component that gets here; with
        // the operands swapped, the first delivery would short-circuit the others.
        delivered = Dispatch(*component, kind, eventData) || delivered;
    }
    return delivered;
}

// An inactive object fails CanHandle, but the walk goes on to its parent. Null comes back for a
// null object or when nothing up to the root takes the kind.
GameObject* ExecuteEvents::FindHandler(GameObject* object, EventTriggerType kind) {
    for (Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (CanHandle(*at->gameObject(), kind)) {
            return at->gameObject();
        }
    }
    return nullptr;
}

// Returns the object found, not whether a component received the event. When none is found,
// Execute gets null and does nothing.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* object, EventTriggerType kind, PointerEventData* eventData) {
    GameObject* handler = FindHandler(object, kind);
    Execute(handler, kind, eventData);
    return handler;
}

} // namespace Engine::Detail
