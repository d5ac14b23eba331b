#pragma once
// The handler interfaces of the UI's pointer events, and the kinds of event.
//
// A component receives a kind of event by implementing its interface; the event system (EventSystem.h) delivers
// it to every enabled component of the receiving object that implements it, in component order. Every handler
// derives from IEventSystemHandler, whose HandlesEvent lets a component that implements many interfaces (the
// EventTrigger relay) take only the kinds it has listeners for: a component that does not handle a kind neither
// receives it nor makes its object the receiver of that kind.
//
// Thread: the main thread only.

#include "runtime/EnumInfo.h"

namespace Engine {

class PointerEventData;

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
BRINDLE_ENUM(EventTriggerType, "Engine.EventSystems", "EventTriggerType", PointerEnter, PointerExit, PointerDown,
             PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected, Select, Deselect, Move,
             InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel);

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
    // Whether this component takes events of that kind (every kind it implements, by default).
    virtual bool HandlesEvent(EventTriggerType /*kind*/) const { return true; }

protected:
    IEventSystemHandler() = default;
    IEventSystemHandler(const IEventSystemHandler&) = default;
    IEventSystemHandler& operator=(const IEventSystemHandler&) = default;
};

// The pointer came over the object or one of its children / left them all.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
// The pointer went down on the object / came up after going down on it (wherever it came up).
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// The pointer went down and came up on the object without another object taking the drag between.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// A press found this object as the one that would take a drag (before the drag threshold is passed).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// A drag ended over the object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
// The object became / stopped being the event system's current selection.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};

} // namespace Engine
