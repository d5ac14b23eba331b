/*
 * Watches the active stick for the start and end of a touch and sends the root to the cut point or
 * back to the idle point. isCutting remembers which way it was last sent, so a held finger starts
 * one move instead of one per frame. MoveTo replaces the running motion and announces the new one,
 * using this component as the tween id. Awake supplies the event hub and the grindables data that
 * the later callbacks rely on.
 */
#include "game/play/controls/StickGrindableMover.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/controls/GrindControlPoints.h"
#include "game/play/controls/OffscreenMoveHelper.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

namespace Brindle::Grinding::Controls {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

void StickGrindableMover::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    grindablesData = Data::DataHub::Instance().Grindables();
}

void StickGrindableMover::OnEnable() {
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &StickGrindableMover::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

void StickGrindableMover::OnDisable() {
    gameEventService->GetGrindEvents().GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &StickGrindableMover::GrindEvents_OnGrindFinished));
    if (isCutting) {
        // Cleared so that a finger still down after enabling again counts as a new touch.
        isCutting = false;
        gameEventService->GetGrindEvents().MoveGrindableToGrinder(false, 0.0F);
    }
}

void StickGrindableMover::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void StickGrindableMover::Start() {
    if (const auto idle = GrindControlPoints::IdlePoint(*this, *grindablesData)) {
        OffscreenMoveHelper::MoveFromOffscreen(*transform(), *idle, transform()->up()).SetId(this);
    }
    if (const auto sounds = Gx::Services::ServicesHub::Instance().SoundsService()) {
        sounds->Play("grind_item_add", nullptr);
    }
}

void StickGrindableMover::Update() {
    const Input::IStickInput* input = Input::StickInputRepository::Instance().Input();
    // Without a stick the last state is kept, so a root at the cut point stays there until a stick
    // answers again.
    if (input == nullptr) {
        return;
    }
    const bool touching = input->IsTouching();
    if (touching && !isCutting) {
        isCutting = true;
        MoveTo(true);
    } else if (!touching && isCutting) {
        isCutting = false;
        MoveTo(false);
    }
}

void StickGrindableMover::MoveTo(bool toCutPoint) {
    // An entrance or an earlier move may still be running and would compete for the same position.
    Engine::Tweens::Kill(this);
    const auto point = toCutPoint ? GrindControlPoints::CutPoint(*this, *grindablesData)
                                  : GrindControlPoints::IdlePoint(*this, *grindablesData);
    if (point) {
        Engine::Tweens::Move(transform(), *point, MotionDuration).SetId(this);
    }
    // Raised even when no point was found and the root stays put, so listeners still learn of the
    // touch change.
    gameEventService->GetGrindEvents().MoveGrindableToGrinder(toCutPoint, MotionDuration);
}

void StickGrindableMover::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    // OnDisable kills no motion, so it is stopped here first; disabling then announces the return
    // if the root was cutting.
    Engine::Tweens::Kill(this);
    SetEnabled(false);
}

} // namespace Brindle::Grinding::Controls

BRINDLE_COMPONENT(Brindle::Grinding::Controls::StickGrindableMover);
