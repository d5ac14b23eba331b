/*
 * Polls the active stick every frame and drives the root through a small state machine: a touch
 * carries it to the cut point and then tilts it steadily, and a release returns it to its idle
 * pose. Every motion carries this component as its id, so one Kill(this) cancels whatever is
 * running before another motion starts or when the grind ends. Awake has to come first, because
 * the other callbacks use the services it fetches. The event hub is told of each move to or from
 * the grinder, so listeners follow the same state changes.
 */
#include "game/play/controls/AutoAttackAngle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/controls/GrindControlPoints.h"
#include "game/play/controls/OffscreenMoveHelper.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/AbTestServiceExtension.h"

#include <cmath>

namespace Brindle::Grinding::Controls {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

void AutoAttackAngle::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    timeService = hub.TimeService();
    gameEventService = hub.GameEventService();
    grindablesData = Data::DataHub::Instance().Grindables();
}

void AutoAttackAngle::OnEnable() {
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &AutoAttackAngle::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

void AutoAttackAngle::OnDisable() {
    gameEventService->GetGrindEvents().GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &AutoAttackAngle::GrindEvents_OnGrindFinished));
    // None means Start has not run, and in Idle the return has already been announced, so only the
    // two touch states need to be undone.
    if (state != AutoAttackAngleState::Idle && state != AutoAttackAngleState::None) {
        state = AutoAttackAngleState::Idle;
        Engine::Tweens::Kill(this);
        gameEventService->GetGrindEvents().MoveGrindableToGrinder(false, 0.0F);
    }
}

void AutoAttackAngle::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void AutoAttackAngle::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    // OnDisable kills nothing while Idle, so an entrance or return still under way has to be
    // stopped here.
    Engine::Tweens::Kill(this);
    SetEnabled(false);
}

void AutoAttackAngle::Start() {
    state = AutoAttackAngleState::Idle;
    // Set before up() is read below: in the idle rotation up is world forward, so the root enters
    // along that axis.
    transform()->SetRotation(GrindControlPoints::IdleRotation());
    if (const auto idle = GrindControlPoints::IdlePoint(*this, *grindablesData)) {
        OffscreenMoveHelper::MoveFromOffscreen(*transform(), *idle, transform()->up()).SetId(this);
    }
}

void AutoAttackAngle::Update() {
    const Input::IStickInput* input = Input::StickInputRepository::Instance().Input();
    // A missing stick counts as no touch, so losing it while rotating sends the root back to idle.
    const bool touching = input != nullptr && input->IsTouching();
    auto& events = gameEventService->GetGrindEvents();
    if (touching) {
        if (state == AutoAttackAngleState::Rotating) {
            const float speed =
                Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->autoAttackAngleSpeedDegreesPerSecond;
            // At 30 degrees per second, a frame of 0.02 s adds 0.6 degrees.
            const float step = timeService->DeltaTime() * speed;
            attackAngle += step;
            transform()->Rotate(Engine::Vector3::right, step, Engine::Space::Self);
            events.ChangeGrindAutoAttackAngle(std::abs(attackAngle));
        } else if (state == AutoAttackAngleState::Idle) {
            state = AutoAttackAngleState::MovingToRotation;
            Engine::Tweens::Kill(this);
            Engine::Sequence sequence = Engine::Tweens::CreateSequence();
            if (const auto cut = GrindControlPoints::CutPoint(*this, *grindablesData)) {
                sequence.Append(Engine::Tweens::Move(transform(), *cut, MotionDuration));
            }
            // Runs after the move, or with no move to wait for when there is no cut point. A
            // release before then kills the sequence, so tilting does not start.
            sequence.AppendCallback([this] {
                state = AutoAttackAngleState::Rotating;
                attackAngle = 0.0F;
            });
            sequence.SetId(this).SetPhase(Engine::TweenPhase::Late);
            events.MoveGrindableToGrinder(true, MotionDuration);
        }
        return;
    }
    if (state != AutoAttackAngleState::Idle) {
        state = AutoAttackAngleState::Idle;
        Engine::Tweens::Kill(this);
        Engine::Sequence sequence = Engine::Tweens::CreateSequence();
        if (const auto idle = GrindControlPoints::IdlePoint(*this, *grindablesData)) {
            sequence.Append(Engine::Tweens::Move(transform(), *idle, MotionDuration));
        }
        // Join turns the root during the move, not after it. attackAngle keeps its last value
        // until the next touch reaches Rotating.
        sequence.Join(Engine::Tweens::Rotate(transform(), GrindControlPoints::IdleRotation(), MotionDuration));
        sequence.SetId(this).SetPhase(Engine::TweenPhase::Late);
        events.MoveGrindableToGrinder(false, MotionDuration);
    }
}

} // namespace Brindle::Grinding::Controls

BRINDLE_COMPONENT(Brindle::Grinding::Controls::AutoAttackAngle);
