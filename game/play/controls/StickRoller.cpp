/*
 * Turns the active stick's push into a tilt of this object, once a frame. Update asks the
 * repository for the stick; while it is dragging, the allowed tilt grows first, then a target
 * rotation is computed from direction and power, and the current rotation is damped toward it.
 * When the drag ends, a tween takes over and brings the object back to idle. The tween and the
 * damping write the same rotation, so each hand-over between them first kills whatever runs under
 * this object's id. The tilt limits need a grindable root, set through SetGrindableRoot before the
 * first drag.
 */
#include "game/play/controls/StickRoller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/play/controls/GrindControlPoints.h"
#include "game/play/controls/QuaternionUtil.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/grinding/limit/GrindLimit.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Brindle::Grinding::Controls {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

// The services are fetched here because OnEnable subscribes through gameEventService without a
// null check.
void StickRoller::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    timeService = hub.TimeService();
    grindablesData = Data::DataHub::Instance().Grindables();
    transform()->SetRotation(GetIdleRotation());
}

void StickRoller::OnEnable() {
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &StickRoller::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

void StickRoller::OnDisable() {
    gameEventService->GetGrindEvents().GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &StickRoller::GrindEvents_OnGrindFinished));
}

void StickRoller::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void StickRoller::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    // The return tween is not driven by Update, so disabling the component would not end it; it is
    // killed by its id as well.
    Engine::Tweens::Kill(this);
    SetEnabled(false);
}

void StickRoller::SetGrindableRoot(GrindableRoot* root) {
    grindableRoot = root;
}

Quaternion StickRoller::GetIdleRotation() {
    return GrindControlPoints::IdleRotation();
}

// Gives the data record of the current root's kind. It throws instead of returning null, so
// callers use the result directly.
std::shared_ptr<Data::Grindables::GrindableAssetData> StickRoller::AssetData() const {
    const GrindableRoot* root = grindableRoot.Get();
    if (root == nullptr) {
        throw Runtime::InvalidOperationError("The stick roller has no grindable root.");
    }
    auto data = grindablesData->Get(root->Type());
    if (data == nullptr) {
        throw Runtime::InvalidOperationError("The grindable kind has no data record.");
    }
    return data;
}

void StickRoller::Update() {
    const Input::IStickInput* input = Input::StickInputRepository::Instance().Input();
    if (input == nullptr) {
        // If the stick goes away during a drag, rotation and isRotating stay as they are; the
        // return to idle starts once a stick that is not dragging is found.
        return;
    }
    // This test also guards the reads below: a touch stick throws from SidePower and Direction
    // when it is not dragging.
    if (input->IsDragging()) {
        if (!isRotating) {
            Engine::Tweens::Kill(this);
            isRotating = true;
        }
        const float deltaTime = timeService->DeltaTime();
        const float power = input->SidePower();
        // The expansion comes before the target, so that this frame's growth already counts in the
        // tilt.
        UpdateExpand(deltaTime, power);
        const Quaternion target = GetTargetRotation(input->Direction(), power);
        transform()->SetRotation(QuaternionUtil::SmoothDamp(transform()->rotation(), target, smoothQuaternion,
                                                            SmoothTime, Engine::Mathf::Infinity, deltaTime));
    } else if (isRotating) {
        // Cleared at once so that the return tween starts one time per drag and is not restarted
        // on each idle frame.
        isRotating = false;
        Engine::Tweens::Kill(this);
        Engine::Tweens::Rotate(transform(), GetIdleRotation(), ReturnDuration).SetId(this);
        smoothQuaternion = Quaternion::identity;
    }
}

void StickRoller::UpdateExpand(float deltaTime, float power) {
    if (deltaTime == 0.0F) {
        return;
    }
    const auto abTestData = Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults();
    const float stiffness = abTestData->attackAngleExpandStiffness;
    const float expandTime = abTestData->attackAngleExpandTime;
    // A stronger push is needed the further the expansion has come. With stiffness 2 and progress
    // 0.25 the threshold is 0.25^(1/2) = 0.5: a power of 0.4 changes nothing, while 0.6 over 0.02
    // s with an expand time of 0.5 s adds 0.02 x 0.6 / 0.5 = 0.024.
    if (power < std::pow(expandProgress, 1.0F / stiffness)) {
        return;
    }
    // An expand time of 0 (or less) means the largest tilt is there at once.
    expandProgress =
        expandTime > 0.0F ? Engine::Mathf::Min(1.0F, expandProgress + deltaTime * power / expandTime) : 1.0F;
}

float StickRoller::GetMaxAttackAngle() const {
    const float start = Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->attackAngleStart;
    // With a start of 10 degrees, a maximum of 40 and a progress of 0.5 the result is 25 degrees.
    return Engine::Mathf::Lerp(start, AssetData()->ManualMaxAttackAngle(), Engine::Mathf::Clamp01(expandProgress));
}

float StickRoller::CalculateSafeAttackAngle(float cutZoneHeight, float cutPointInset, float cutZoneExtent) {
    const float reach = std::sqrt(cutZoneExtent * cutZoneExtent + cutZoneHeight * cutZoneHeight);
    // The edge of the section cannot lie nearer the axis than the cut point: the asin's argument stays within
    // [-1, 1] so the angle is always a number.
    const float ratio = reach > 0.0F ? std::clamp(cutPointInset / reach, -1.0F, 1.0F) : 1.0F;
    // The constants are a quarter turn in radians and the degrees in one radian. For height 3,
    // extent 4 and inset 2.5 the reach is 5 and the ratio 0.5, so the angle is 90 - 30 - 53.13 =
    // 6.87 degrees.
    return (1.5707964F - std::asin(ratio) - std::atan2(cutZoneExtent, cutZoneHeight)) * 57.29578F;
}

float StickRoller::GetHintAttackAngle(const Vector2& direction) const {
    return TryGetHintAttackAngle(direction).value_or(GetMaxAttackAngle());
}

std::optional<float> StickRoller::TryGetHintAttackAngle(const Vector2& direction) const {
    const GrindableRoot* root = grindableRoot.Get();
    const Grinders::Grinder* grinder = GrindControlPoints::ActiveGrinder(*this);
    const Limit::GrindLimit* limit = root != nullptr ? root->GetComponent<Limit::GrindLimit>() : nullptr;
    // The order matters: the pointers are tested before they are followed, and the section must
    // hold a value because GetExtent is called on it below.
    if (grinder == nullptr || !grinder->CutPointRoot() || limit == nullptr || !limit->Section().has_value()) {
        return std::nullopt;
    }
    const float height = std::abs(limit->SafeLocalZone().max().y) + AssetData()->HintSafeArea();
    Vector3 inset = grinder->TransformCutPoint(grindablesData->GrinderCutOffset()) - grinder->TransformSlicePoint(0.0F);
    // Dropping y leaves the horizontal distance; the height enters the formula separately.
    inset.y = 0.0F;
    float angle = Vector2::SignedAngle(Vector2::right, direction);
    // The section is asked with angles from 0 up to 360: a push straight down, (0, -1), measures
    // -90 and becomes 270.
    if (angle < 0.0F) {
        angle += 360.0F;
    }
    // A tiny negative angle plus 360 rounds to 360 itself, which the section refuses.
    angle = Engine::Mathf::Repeat(angle, 360.0F);
    const float extent = limit->Section()->GetExtent(angle);
    return CalculateSafeAttackAngle(height, inset.magnitude(), extent);
}

Quaternion StickRoller::GetTargetRotation(const Vector2& direction, float power) const {
    const float wanted = GetMaxAttackAngle() * power;
    // Falling back to the wanted tilt makes both ends of the blend equal, so without a hint the
    // weight has no effect. With wanted 30, hint 20 and weight 0.5 the tilt is 25 degrees.
    const float hint = TryGetHintAttackAngle(direction).value_or(wanted);
    const float weight = grindablesData->GetHintPower(wanted - hint) * AssetData()->HintPower();
    const float angle = Engine::Mathf::Lerp(wanted, hint, Engine::Mathf::Clamp01(weight));
    // The tilt is multiplied on the right, so its axis is taken in the idle rotation's own frame:
    // a push of (1, 0) turns about local z, a push of (0, 1) about local x.
    return GetIdleRotation() * Quaternion::AngleAxis(angle, Vector3(direction.y, 0.0F, direction.x));
}

} // namespace Brindle::Grinding::Controls

BRINDLE_COMPONENT(Brindle::Grinding::Controls::StickRoller);
