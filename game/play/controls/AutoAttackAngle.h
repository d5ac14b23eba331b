#pragma once
// AutoAttackAngle: the fully automatic control (with AutoRotation spinning the model). On its first frame the root
// takes the idle rotation and comes in from out of view to the idle point. Every frame, with the active stick:
//   touching, Idle              -> MovingToRotation: a move to the cut point in 0.2 s (late phase), then Rotating
//                                  with the tilt at 0; GrindableMovedToGrinder(true, 0.2)
//   touching, Rotating          -> the root turns about its own x axis by the frame's scaled time times the A/B
//                                  autoAttackAngleSpeedDegreesPerSecond; GrindAutoAttackAngleChanged(|tilt|)
//   touching, MovingToRotation  -> nothing
//   not touching, not Idle      -> Idle: back to the idle point and the idle rotation in 0.2 s (late phase);
//                                  GrindableMovedToGrinder(false, 0.2)
// Disabled while not Idle: Idle, its motions killed, GrindableMovedToGrinder(false, 0). On GrindFinished it kills
// its motions and disables itself; destroyed, it kills its motions.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/GrindablesData.h"
#include "game/services/ITimeService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Brindle::Grinding::Controls {

enum class AutoAttackAngleState : std::int32_t { None = 0, Idle = 1, MovingToRotation = 2, Rotating = 3 };
BRINDLE_ENUM(AutoAttackAngleState, "Brindle.Grinding.Controls", "AutoAttackAngleState", None, Idle, MovingToRotation,
             Rotating);

class AutoAttackAngle final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AutoAttackAngle)

    static constexpr float MotionDuration = 0.2F;

    AutoAttackAngleState State() const noexcept { return state; }
    float AttackAngle() const noexcept { return attackAngle; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Gx::Services::ITimeService> timeService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
    AutoAttackAngleState state = AutoAttackAngleState::None;
    float attackAngle = 0.0F;

    BRINDLE_FIELDS(AutoAttackAngle)
};
BRINDLE_TYPE(AutoAttackAngle, "Brindle.Grinding.Controls", "AutoAttackAngle", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Controls
