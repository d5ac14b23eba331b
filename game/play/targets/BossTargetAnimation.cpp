/*
 * Drives the boss's Animator and its scale punch from game events. Handlers are added in OnEnable
 * and removed in OnDisable; two of them set animator triggers, one remembers the zone of the
 * latest aim, and the damage and destruction handlers act only when the hit target belongs to this
 * object. The fall-down is a small state machine held in fallDownTimeLeft: its start event arms
 * the countdown, and either the clip's event or Update's time-out ends it through Land, which
 * tells the rest of the game.
 */
#include "game/play/targets/BossTargetAnimation.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/CustomDebug.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::BossTargetAnimation);
BRINDLE_ANIMATION_EVENT(Brindle::ShootingGallery::Targets::BossTargetAnimation, Animator_OnFallenDown);

namespace Brindle::ShootingGallery::Targets {

using Gx::Services::AimZone;
using Services::Events::AimFinishEventInfo;
using Services::Events::GameEvent;
using Services::Events::ShootGrindableHitInfo;
using HitHandler = GameEvent<const ShootGrindableHitInfo&>::Handler;
using AimHandler = GameEvent<const AimFinishEventInfo&>::Handler;
using MoveHandler = GameEvent<float, Engine::Ease>::Handler;
using PlainHandler = GameEvent<>::Handler;

namespace {

constexpr float PunchDuration = 0.2F;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0F;

} // namespace

const std::int32_t BossTargetAnimation::Offscreen = Engine::Animator::StringToHash("Offscreen");
const std::int32_t BossTargetAnimation::FallDown = Engine::Animator::StringToHash("FallDown");

// AimZone::None, the value held until an aim has finished, takes the default branch too, so a hit
// at that point gives a punch of size 0.
float BossTargetAnimation::GetPunchScale(AimZone aimZone) {
    switch (aimZone) {
    case AimZone::Green:
        return 0.15F;
    case AimZone::LightGreen1:
    case AimZone::LightGreen2:
        return 0.1F;
    default:
        return 0.0F;
    }
}

void BossTargetAnimation::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    timeService = hub.TimeService();
    gameEventService = hub.GameEventService();
    targetAnimator = GetComponent<Engine::Animator>();
}

void BossTargetAnimation::OnEnable() {
    const Engine::Ref<Engine::Object> owner(this);
    // The flag outlives a disable, so a boss that is switched off and on again after the first
    // flight does not listen for it a second time.
    if (!movedOffscreen) {
        gameEventService->GetGrindEvents().GrindableMovingToCannonBegan.Add(
            MoveHandler(this, &BossTargetAnimation::GrindEvents_OnGrindableMovingToCannonBegan), owner);
    }
    gameEventService->GetBossEvents().TargetFallDownBegan.Add(
        PlainHandler(this, &BossTargetAnimation::BossEvents_OnTargetFallDownBegan), owner);
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.AimFinished.Add(AimHandler(this, &BossTargetAnimation::ShootEvents_OnAimFinished), owner);
    shootEvents.TargetDamaged.Add(HitHandler(this, &BossTargetAnimation::ShootEvents_OnTargetDamaged), owner);
    shootEvents.TargetDestroyed.Add(HitHandler(this, &BossTargetAnimation::ShootEvents_OnTargetDestroyed), owner);
}

// Each handler is built again from the same object and method as in OnEnable, so the two lists
// must be kept in step. The flight handler may be gone already, because the first flight removes
// it itself.
void BossTargetAnimation::OnDisable() {
    gameEventService->GetGrindEvents().GrindableMovingToCannonBegan.Remove(
        MoveHandler(this, &BossTargetAnimation::GrindEvents_OnGrindableMovingToCannonBegan));
    gameEventService->GetBossEvents().TargetFallDownBegan.Remove(
        PlainHandler(this, &BossTargetAnimation::BossEvents_OnTargetFallDownBegan));
    auto& shootEvents = gameEventService->GetShootEvents();
    shootEvents.AimFinished.Remove(AimHandler(this, &BossTargetAnimation::ShootEvents_OnAimFinished));
    shootEvents.TargetDamaged.Remove(HitHandler(this, &BossTargetAnimation::ShootEvents_OnTargetDamaged));
    shootEvents.TargetDestroyed.Remove(HitHandler(this, &BossTargetAnimation::ShootEvents_OnTargetDestroyed));
}

// Matches the SetId(this) of the punch: a punch still running would otherwise go on after this
// component is gone.
void BossTargetAnimation::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void BossTargetAnimation::GrindEvents_OnGrindableMovingToCannonBegan(float /*duration*/, Engine::Ease /*ease*/) {
    // Only the first grindable's flight sends the boss away; it comes back with the fall-down.
    movedOffscreen = true;
    gameEventService->GetGrindEvents().GrindableMovingToCannonBegan.Remove(
        MoveHandler(this, &BossTargetAnimation::GrindEvents_OnGrindableMovingToCannonBegan));
    if (targetAnimator) {
        targetAnimator->SetTrigger(Offscreen);
    }
}

void BossTargetAnimation::BossEvents_OnTargetFallDownBegan() {
    if (targetAnimator) {
        targetAnimator->SetTrigger(FallDown);
    }
    // Armed even when there is no animator. No clip event can come in that case, and the time-out
    // alone lets the level go on.
    fallDownTimeLeft = FallDownTimeout;
}

// Any value below 0 means that no fall is running. The landing needs the countdown to drop below
// 0, not just reach it: from 4.0 with frames of 0.5 s the eighth frame leaves exactly 0, and the
// ninth raises the landing.
void BossTargetAnimation::Update() {
    if (fallDownTimeLeft < 0.0F) {
        return;
    }
    fallDownTimeLeft -= Engine::Time::deltaTime();
    if (fallDownTimeLeft < 0.0F) {
        CustomDebug::LogWarning("[BossTargetAnimation] " + gameObject()->name() +
                                " did not report its landing; the fall-down ends without it.");
        Land();
    }
}

void BossTargetAnimation::Animator_OnFallenDown() {
    if (fallDownTimeLeft < 0.0F) {
        // Landed already (a clip event after the time-out, or a second one).
        return;
    }
    Land();
}

// The countdown is closed before the event goes out. A listener that leads back to
// Animator_OnFallenDown then finds the fall finished, and one that starts a new fall keeps its
// fresh countdown; with the order reversed, the reset would wipe it.
void BossTargetAnimation::Land() {
    fallDownTimeLeft = -1.0F;
    gameEventService->GetBossEvents().EndTargetFallDown();
}

// The damage handler takes its zone from here, so AimFinished has to arrive before the
// TargetDamaged of the same shot. Otherwise the punch uses the zone of the shot before.
void BossTargetAnimation::ShootEvents_OnAimFinished(const AimFinishEventInfo& info) {
    shootingAimZone = info.AimZone;
}

void BossTargetAnimation::ShootEvents_OnTargetDamaged(const ShootGrindableHitInfo& info) {
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get()) || !rotateRoot) {
        return;
    }
    // The same amount goes on all three axes, so the boss swells evenly: a Green hit passes (0.15,
    // 0.15, 0.15).
    const float s = GetPunchScale(shootingAimZone);
    Engine::Tweens::PunchScale(rotateRoot.Get(), {s, s, s}, PunchDuration, PunchVibrato, PunchElasticity).SetId(this);
}

void BossTargetAnimation::ShootEvents_OnTargetDestroyed(const ShootGrindableHitInfo& info) {
    if (!TargetDef::IsTargetOf(*gameObject(), info.TargetDef.Get())) {
        return;
    }
    if (targetAnimator) {
        targetAnimator->SetEnabled(false);
    }
}

} // namespace Brindle::ShootingGallery::Targets
