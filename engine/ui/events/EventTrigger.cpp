/*
 * Relays events to listeners registered per kind: HandlesEvent answers from the entries which
 * kinds this component takes, and Relay invokes the entries matching the kind it is given.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace Engine {

BRINDLE_COMPONENT(EventTrigger);

// An empty listener still adds an entry, which counts for HandlesEvent and can be given listeners
// later. The returned reference survives growth of the list, since each entry has its own
// allocation, but not the entry's removal.
EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType eventID, UiEvent<PointerEventData&>::Listener listener) {
    auto entry = std::make_unique<Entry>();
    entry->eventID = eventID;
    if (!listener.IsEmpty()) {
        entry->callback.AddListener(std::move(listener));
    }
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

bool EventTrigger::HandlesEvent(EventTriggerType kind) const {
    return std::any_of(entries_.begin(), entries_.end(), [kind](const auto& entry) { return entry->eventID == kind; });
}

void EventTrigger::Relay(EventTriggerType kind, PointerEventData& eventData) {
    // Listeners may add or clear entries: the entries of this moment run, those cleared meanwhile do not.
    std::vector<const Entry*> matching;
    for (const auto& entry : entries_) {
        if (entry->eventID == kind) {
            matching.push_back(entry.get());
        }
    }
    for (const Entry* entry : matching) {
        // Compares addresses only, so an entry destroyed by an earlier listener is never
        // dereferenced.
        const bool alive = std::any_of(entries_.begin(), entries_.end(),
                                       [entry](const auto& candidate) { return candidate.get() == entry; });
        if (alive) {
            entry->callback.Invoke(this, eventData);
        }
    }
}

void EventTrigger::OnSelect() {
    // Selection carries no pointer data, so listeners get a default one that lives only for this
    // call.
    PointerEventData none;
    Relay(EventTriggerType::Select, none);
}

void EventTrigger::OnDeselect() {
    PointerEventData none;
    Relay(EventTriggerType::Deselect, none);
}

} // namespace Engine
