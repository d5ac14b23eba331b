#pragma once
// StickRoller: tilts the grindable in the active stick's direction. When it wakes the root takes the idle rotation
// (forward world down, up world forward). Every frame, while the stick is dragging: the largest tilt grows
// (UpdateExpand), the target rotation is taken (GetTargetRotation) and the root's rotation eases toward it
// (QuaternionUtil::SmoothDamp, 0.1 s, no speed limit); when the drag ends the root turns back to the idle rotation
// in 0.3 s and the easing rate starts again from (0, 0, 0, 1). Only the very first drag starts from a zero rate.
//
// The largest tilt, GetMaxAttackAngle(): from the A/B attackAngleStart to the kind's manualMaxAttackAngle at
// expandProgress. UpdateExpand(dt, power), with the A/B stiffness s and expand time T: when power >=
// expandProgress^(1/s), expandProgress grows by dt x power / T, up to 1; it never shrinks. T of 0 or less (0 is
// the built-in value) means at once: the first dragging frame reaches the maximum instead of dividing by zero. A
// frame of no time changes nothing.
//
// The steering hint, GetHintAttackAngle(direction): the tilt at which the grindable just reaches the grinder
// without cutting below its limit, CalculateSafeAttackAngle(h, inset, e) with h the depth of the safe zone's top
// plus the kind's hintSafeArea, inset the horizontal distance from the cut point to the grinder's slice point and e
// the section's extent at the direction's angle (wrapped into [0, 360): a tiny negative angle plus 360 rounds to
// 360 itself). CalculateSafeAttackAngle = 90 - asin(inset / sqrt(e^2 + h^2)) - atan2(e, h), in degrees, with the
// asin's argument clamped to [-1, 1]: a cut point beyond the section's reach gives the tilt that reaches it at
// once (0 from the asin) instead of an angle that is not a number. GetTargetRotation(direction, power): the wanted
// tilt (the largest times the power) pulled toward the hint by the hint curve at their difference times the kind's
// hintPower, about the axis (direction.y, 0, direction.x) after the idle rotation. Without a grinder or limit the
// hint is the wanted tilt itself
// (GetHintAttackAngle answers the largest tilt).
//
// On GrindFinished it kills its motions and disables itself; destroyed, it kills its motions.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "game/services/GrindablesData.h"
#include "game/services/ITimeService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>

namespace Brindle::Grinding {
class GrindableRoot;
}

namespace Brindle::Grinding::Controls {

class StickRoller final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(StickRoller)

    static constexpr float SmoothTime = 0.1F;
    static constexpr float ReturnDuration = 0.3F;

    void SetGrindableRoot(GrindableRoot* root);
    static Engine::Quaternion GetIdleRotation();
    float GetMaxAttackAngle() const;
    float GetHintAttackAngle(const Engine::Vector2& direction) const;
    Engine::Quaternion GetTargetRotation(const Engine::Vector2& direction, float power) const;
    void UpdateExpand(float deltaTime, float power);
    static float CalculateSafeAttackAngle(float cutZoneHeight, float cutPointInset, float cutZoneExtent);

    float ExpandProgress() const noexcept { return expandProgress; }
    const Engine::Quaternion& SmoothQuaternion() const noexcept { return smoothQuaternion; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Data::Grindables::GrindableAssetData> AssetData() const;
    std::optional<float> TryGetHintAttackAngle(const Engine::Vector2& direction) const;
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::ITimeService> timeService;
    Engine::Ref<GrindableRoot> grindableRoot;
    std::shared_ptr<Data::Grindables::GrindablesData> grindablesData;
    bool isRotating = false;
    Engine::Quaternion smoothQuaternion{0, 0, 0, 0};
    float expandProgress = 0.0F;

    BRINDLE_FIELDS(StickRoller)
};
BRINDLE_TYPE(StickRoller, "Brindle.Grinding.Controls", "StickRoller", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Controls
