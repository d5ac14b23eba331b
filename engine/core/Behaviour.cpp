/*
 * Forwards a behaviour's enabled changes to the world and its routine calls to the scheduler; the
 * only state written here is enabled_ and hasRoutines_.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Loop.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    // Without a world there is nobody to give lifecycle calls, so only the flag is stored.
    if (Detail::World* world = Detail::World::TryGet()) {
        world->SetEnabled(*this, value);
    } else {
        enabled_ = value;
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    Detail::RoutineScheduler& routines = Detail::RoutineScheduler::Get();
    // Before the first step, which may already deactivate this object.
    hasRoutines_ = true;
    return routines.Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    // Stopping asks for the current loop; without one there is nothing to do.
    if (Loop* loop = Loop::Current()) {
        loop->routines().Stop(*this, routine);
    }
}

void Behaviour::StopAllCoroutines() {
    if (Loop* loop = Loop::Current(); loop != nullptr && hasRoutines_) {
        loop->routines().StopAll(*this);
    }
}

} // namespace Engine
