#pragma once
// ShootingGallerySoundsController: the sounds of the shooting gallery, added to the level's object when a level
// is built.
//
// - AimFinished: "charge_weapon_and_fire". CannonShot: the flying loop "dart_flying_loop" (a loop still held from
//   an earlier shot is stopped first). ShootFinished: the flying loop stops, then "dart_hit_false_vibration".
// - TargetFallDownBegan (boss levels): "boss_new_opened".
// - TargetDestroyed: PlayTargetBreak with the destroyed target's finish flag and object.
// - PlayTargetBreak(isFinish, target): a destroyed target's cue: "target_break_final" first for the level's
//   finish target, then the break key of the target's sound family (GetRandomAudioKey of the TargetSound on the
//   target or below it; None without one).
// Disabling stops the flying loop and unsubscribes.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Sounds {

class ShootingGallerySoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ShootingGallerySoundsController)
    using Handle = Gx::Services::ISoundsService::Handle;

    void PlayTargetBreak(bool isFinish, const Engine::GameObject* target);
    const Handle& DartFlyingLoopWrapper() const noexcept { return dartFlyingLoopWrapper; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShootEvents_OnAimFinished(const Services::Events::AimFinishEventInfo& info);
    void ShootEvents_OnCannonShot();
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& hit);
    void BossEvents_OnTargetFallDownBegan();
    void StopFlyingLoop();

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Handle dartFlyingLoopWrapper;

    BRINDLE_FIELDS(ShootingGallerySoundsController)
};
BRINDLE_TYPE(ShootingGallerySoundsController, "Brindle.Sounds", "ShootingGallerySoundsController",
             Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
