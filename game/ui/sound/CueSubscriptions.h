#pragma once
// Subscribe / Unsubscribe: how the cue components hear the game event hub: the handler is a member of the
// component, subscribed with the component as its owner (GameEvent.h), so a raise skips it once the component
// was destroyed by an earlier handler.
//
// Thread: the main thread only.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/events/GameEvent.h"

namespace Brindle::Sounds {

template <class Owner, class... Args>
void Subscribe(Services::Events::GameEvent<Args...>& event, Owner* owner, void (Owner::*member)(Args...)) {
    event.Add(typename Services::Events::GameEvent<Args...>::Handler(owner, member),
              Engine::Ref<Engine::Object>(owner));
}

template <class Owner, class... Args>
void Unsubscribe(Services::Events::GameEvent<Args...>& event, Owner* owner, void (Owner::*member)(Args...)) {
    event.Remove(typename Services::Events::GameEvent<Args...>::Handler(owner, member));
}

} // namespace Brindle::Sounds
