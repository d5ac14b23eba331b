#pragma once
// AutoRotation: spins the grindable's model about its auto-rotation root's own up axis, every physics step by the
// step's length times the A/B autoRotateSpeedDegreesPerSecond (four full turns a second of game time by default).
// It disables itself on GrindFinished (heard while enabled).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/ITimeService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Grinding {

class AutoRotation final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AutoRotation)

    // One physics step's turn.
    void Step();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { Step(); }

private:
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Gx::Services::ITimeService> timeService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(AutoRotation)
};
BRINDLE_TYPE(AutoRotation, "Brindle.Grinding", "AutoRotation", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding
