#pragma once
// AnimationEventsListener: a one-shot relay of an animation event. Its AnimationEvent handler is bound in the
// template to an event of the object's animation; each event calls the listeners added since the last one, in
// the order they were added, then forgets them all, so a listener hears exactly one event and adds itself again
// for the next. A listener is held at most once (AddListener first removes an equal one). The list is never
// null: between events it holds one shared callback that does nothing.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

#include <vector>

namespace Brindle::Gui {

class AnimationEventsListener final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AnimationEventsListener)

    using Callback = Runtime::Delegate<void()>;

    AnimationEventsListener();

    void AddListener(const Callback& callback);
    void RemoveListener(const Callback& callback);
    void AnimationEvent();

private:
    std::vector<Callback> onEvent;

    BRINDLE_FIELDS(AnimationEventsListener)
};
BRINDLE_TYPE(AnimationEventsListener, "Brindle.Gui", "AnimationEventsListener", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
