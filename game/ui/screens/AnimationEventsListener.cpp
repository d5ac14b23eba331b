/*
 * Holds a list of callbacks that one animation event uses up. AddListener and RemoveListener edit
 * the current list, while AnimationEvent swaps in a fresh one and calls the old.
 */
#include "game/ui/screens/AnimationEventsListener.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <utility>

BRINDLE_COMPONENT(Brindle::Gui::AnimationEventsListener);
BRINDLE_ANIMATION_EVENT(Brindle::Gui::AnimationEventsListener, AnimationEvent);

namespace Brindle::Gui {

namespace {
void DoNothing() {}
const AnimationEventsListener::Callback& Empty() {
    static const AnimationEventsListener::Callback empty(&DoNothing);
    return empty;
}
} // namespace

AnimationEventsListener::AnimationEventsListener() : onEvent{Empty()} {}

void AnimationEventsListener::AddListener(const Callback& callback) {
    // Removing first also moves a listener that was already present to the end of the calling
    // order.
    RemoveListener(callback);
    onEvent.push_back(callback);
}

void AnimationEventsListener::RemoveListener(const Callback& callback) {
    const auto found = std::find(onEvent.begin(), onEvent.end(), callback);
    if (found != onEvent.end()) {
        onEvent.erase(found);
    }
}

void AnimationEventsListener::AnimationEvent() {
    // The list is replaced before the calls, so a listener that adds itself again waits for the next event.
    const std::vector<Callback> listeners = std::exchange(onEvent, {Empty()});
    // This walks the detached list, so a listener removed by an earlier one during the event is
    // still called.
    for (const Callback& listener : listeners) {
        listener();
    }
}

} // namespace Brindle::Gui
