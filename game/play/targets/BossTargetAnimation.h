#pragma once
// BossTargetAnimation: the boss's moves, on the boss's root beside its Animator.
//
// - The first GrindableMovingToCannonBegan sets the trigger "Offscreen" (the boss leaves while the first
//   grindable is loaded; later loads do not move it); TargetFallDownBegan sets "FallDown".
// - The fall-down clip's event calls Animator_OnFallenDown at the landing, which raises
//   BossEvents.EndTargetFallDown once per fall. A controller whose clip has no such event would leave the boss
//   level waiting for ever: when the landing has not come FallDownTimeout seconds (game time) after "FallDown",
//   the component logs it and raises the event itself.
// - A damaging shot at its own boss punches rotateRoot's scale by GetPunchScale(zone of the last AimFinished)
//   (Green 0.15, LightGreen1 and LightGreen2 0.1, others 0) over 0.2 s, 10 vibrations, elasticity 1; a destroying
//   shot switches the animator off, so the boss stops where it is.
//
// Content fields: "rotateRoot" (the part that moves: stuck shots are fixed under it and the punch scales it).
//
// Thread: the main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/services/AimZone.h"
#include "game/services/ITimeService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Brindle::ShootingGallery::Targets {

class BossTargetAnimation final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossTargetAnimation)

    static const std::int32_t Offscreen;
    static const std::int32_t FallDown;
    // How long after "FallDown" the landing may take before the component raises it itself.
    static constexpr float FallDownTimeout = 4.0F;

    Engine::Ref<Engine::Transform> rotateRoot;

    Engine::Transform* RotateRoot() const { return rotateRoot.Get(); }
    static float GetPunchScale(Gx::Services::AimZone aimZone);

    // Called by the fall-down clip's event at the landing.
    void Animator_OnFallenDown();

    void GrindEvents_OnGrindableMovingToCannonBegan(float duration, Engine::Ease ease);
    void BossEvents_OnTargetFallDownBegan();
    void ShootEvents_OnAimFinished(const Services::Events::AimFinishEventInfo& info);
    void ShootEvents_OnTargetDamaged(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Land();

    std::shared_ptr<Gx::Services::ITimeService> timeService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Ref<Engine::Animator> targetAnimator;
    Gx::Services::AimZone shootingAimZone = Gx::Services::AimZone::None;
    bool movedOffscreen = false;
    // Seconds (game time) left before the landing is raised without its clip event; below 0 while not falling.
    float fallDownTimeLeft = -1.0F;

    BRINDLE_FIELDS(BossTargetAnimation, BRINDLE_FIELD(rotateRoot))
};
BRINDLE_TYPE(BossTargetAnimation, "Brindle.ShootingGallery.Targets", "BossTargetAnimation", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
