#pragma once
// ExecuteEvents: how the event system hands one event to an object.
//
// Execute calls the handler of that kind on every component of the object that implements it, is enabled (a
// behaviour that is active and enabled) and handles the kind, in component order, each call inside the engine's
// guard; components added or removed by a handler take part from the next event on. FindHandler walks from the
// object up through its parents (active ones) to the first that has such a component. ExecuteHierarchy does both.
//
// Internal to the UI module. Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class PointerEventData;
} // namespace Engine

namespace Engine::Detail {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Whether the object has a component that takes the kind.
    static bool CanHandle(const GameObject& object, EventTriggerType kind);
    // Delivers the event; whether any component received it. Selection events ignore eventData.
    static bool Execute(GameObject* object, EventTriggerType kind, PointerEventData* eventData);
    static GameObject* FindHandler(GameObject* object, EventTriggerType kind);
    static GameObject* ExecuteHierarchy(GameObject* object, EventTriggerType kind, PointerEventData* eventData);
};

} // namespace Engine::Detail
