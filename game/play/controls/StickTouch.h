#pragma once
// StickTouch: what both touch sticks keep of the finger: whether it is down, the side power (0 .. 1) and the
// direction of the push, with the grind events a touch raises. The sticks differ only in how they measure the push.
//
// - Begin (nothing when already touching): side power 0, direction (0, 0), touching, TouchBegan; true when it began.
// - End (only when touching): not touching, TouchEnded.
// - SidePower and Direction are read only while dragging (touching with a side power above 0); otherwise they throw
//   InvalidOperationError.
//
// Thread: the main thread only.

#include "engine/core/math/Vector2.h"
#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Brindle::Grinding::Input {

class StickTouch final {
public:
    // The hub the touch events go to (none: no events).
    void SetEvents(std::shared_ptr<Services::Events::IGameEventService> events) { gameEvents = std::move(events); }

    bool Begin();
    void End();

    bool IsTouching() const { return isTouching; }
    bool IsDragging() const { return isTouching && sidePower > 0.0F; }
    float SidePower() const;
    Engine::Vector2 Direction() const;

    void SetSidePower(float power) { sidePower = power; }
    void SetDirection(Engine::Vector2 value) { direction = value; }

private:
    std::shared_ptr<Services::Events::IGameEventService> gameEvents;
    float sidePower = 0.0F;
    Engine::Vector2 direction;
    bool isTouching = false;
};

} // namespace Brindle::Grinding::Input
