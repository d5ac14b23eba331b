#pragma once
// EventTrigger: a relay of pointer events to listeners added at run time. Each entry pairs an event kind with a
// callback (UiEvent.h) that receives the event's data; AddEntry adds one (entries of the same kind each run, in the
// order added), ClearEntries drops them all. The trigger takes only the kinds it has entries for, so a trigger
// without drag entries leaves drags to the objects above it (a scroll view keeps scrolling over a relay of
// presses).
//
// Content fields: none (entries are made by code).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Engine {

class EventTrigger final : public Behaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public ISelectHandler,
                           public IDeselectHandler {
public:
    BRINDLE_OBJECT(EventTrigger)

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };

    EventTrigger() = default;

    // A new entry of that kind, with the listener when one is given.
    Entry& AddEntry(EventTriggerType eventID, UiEvent<PointerEventData&>::Listener listener = nullptr);
    void ClearEntries() noexcept { entries_.clear(); }
    const std::vector<std::unique_ptr<Entry>>& entries() const noexcept { return entries_; }

    bool HandlesEvent(EventTriggerType kind) const override;

    void OnPointerEnter(PointerEventData& eventData) override { Relay(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Relay(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Relay(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Relay(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Relay(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Relay(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Relay(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Relay(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Relay(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Relay(EventTriggerType::Drop, eventData); }
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Relay(EventTriggerType kind, PointerEventData& eventData);

    std::vector<std::unique_ptr<Entry>> entries_;

    BRINDLE_FIELDS(EventTrigger)
};
BRINDLE_TYPE(EventTrigger, "Engine.EventSystems", "EventTrigger");

} // namespace Engine
