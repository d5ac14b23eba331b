/*
 * Turns shooting and boss events into sounds. The dart's flying loop is the one sound held by a
 * handle: a cannon shot starts it, and the end of the shot, the next shot or OnDisable stops it.
 * The rest are one-shots that nothing here stops. A destroyed target goes through PlayTargetBreak,
 * which picks the sound from the target's own TargetSound component.
 */
#include "game/ui/sound/ShootingGallerySoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"
#include "game/ui/sound/CueSubscriptions.h"
#include "game/ui/sound/TargetSoundTypeExtension.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::ShootingGallerySoundsController);

namespace Brindle::Sounds {

void ShootingGallerySoundsController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    gameEventService = hub.GameEventService();
}

void ShootingGallerySoundsController::OnEnable() {
    Services::Events::ShootEvents& shoot = gameEventService->GetShootEvents();
    Subscribe(shoot.AimFinished, this, &ShootingGallerySoundsController::ShootEvents_OnAimFinished);
    Subscribe(shoot.CannonShot, this, &ShootingGallerySoundsController::ShootEvents_OnCannonShot);
    Subscribe(shoot.ShootFinished, this, &ShootingGallerySoundsController::ShootEvents_OnShootFinished);
    Subscribe(shoot.TargetDestroyed, this, &ShootingGallerySoundsController::ShootEvents_OnTargetDestroyed);
    // This event belongs to the boss group, not the shoot group, so it is fetched separately here
    // and in OnDisable.
    Subscribe(gameEventService->GetBossEvents().TargetFallDownBegan, this,
              &ShootingGallerySoundsController::BossEvents_OnTargetFallDownBegan);
}

void ShootingGallerySoundsController::OnDisable() {
    Services::Events::ShootEvents& shoot = gameEventService->GetShootEvents();
    Unsubscribe(shoot.AimFinished, this, &ShootingGallerySoundsController::ShootEvents_OnAimFinished);
    Unsubscribe(shoot.CannonShot, this, &ShootingGallerySoundsController::ShootEvents_OnCannonShot);
    Unsubscribe(shoot.ShootFinished, this, &ShootingGallerySoundsController::ShootEvents_OnShootFinished);
    Unsubscribe(shoot.TargetDestroyed, this, &ShootingGallerySoundsController::ShootEvents_OnTargetDestroyed);
    Unsubscribe(gameEventService->GetBossEvents().TargetFallDownBegan, this,
                &ShootingGallerySoundsController::BossEvents_OnTargetFallDownBegan);
    // Needed when the component is disabled in mid-flight: ShootFinished is no longer heard by
    // then, so nothing else would end the loop.
    StopFlyingLoop();
}

void ShootingGallerySoundsController::ShootEvents_OnAimFinished(const Services::Events::AimFinishEventInfo& /*info*/) {
    soundsService->Play(std::string(AudioKeys::Level::ChargeWeaponAndFire), {});
}

void ShootingGallerySoundsController::ShootEvents_OnCannonShot() {
    // One flying loop at a time: a handle dropped while its loop plays would leave the loop on for good.
    StopFlyingLoop();
    dartFlyingLoopWrapper = soundsService->Play(std::string(AudioKeys::Level::DartFlyingLoop), {});
}

void ShootingGallerySoundsController::ShootEvents_OnShootFinished(
    const Services::Events::ShootFinishEventInfo& /*info*/) {
    // The loop ends before the hit sound begins, so the two do not overlap. The event info is not
    // read, so the same hit sound plays for any outcome.
    StopFlyingLoop();
    soundsService->Play(std::string(AudioKeys::Level::DartHitFalseVibration), {});
}

void ShootingGallerySoundsController::ShootEvents_OnTargetDestroyed(
    const Services::Events::ShootGrindableHitInfo& hit) {
    // A target destroyed and gone within the same frame has nothing left to sound like.
    if (const ShootingGallery::Targets::TargetDef* target = hit.TargetDef.Get()) {
        // The target is passed as its game object because the sound type sits on a component in
        // that hierarchy, not on TargetDef.
        PlayTargetBreak(target->IsFinish(), target->gameObject());
    }
}

void ShootingGallerySoundsController::BossEvents_OnTargetFallDownBegan() {
    soundsService->Play(std::string(AudioKeys::Level::BossNewOpened), {});
}

void ShootingGallerySoundsController::PlayTargetBreak(bool isFinish, const Engine::GameObject* target) {
    // There is no return in this branch: a finishing target plays two sounds, the final break and
    // then the one for its own type.
    if (isFinish) {
        soundsService->Play(std::string(AudioKeys::Level::TargetBreakFinal), {});
    }
    // A null target and a target without a TargetSound end the same way, as type None, which still
    // goes through GetRandomAudioKey and Play like the other types.
    const TargetSound* sound = target == nullptr ? nullptr : target->GetComponentInChildren<TargetSound>(true);
    const TargetSoundType type = sound == nullptr ? TargetSoundType::None : sound->TargetSoundType();
    soundsService->Play(TargetSoundTypeExtension::GetRandomAudioKey(type), {});
}

void ShootingGallerySoundsController::StopFlyingLoop() {
    if (dartFlyingLoopWrapper) {
        soundsService->Stop(dartFlyingLoopWrapper);
    }
    // Emptying the handle makes a repeated call harmless: after ShootFinished has stopped the
    // loop, the call from OnDisable finds nothing to stop.
    dartFlyingLoopWrapper = Handle();
}

} // namespace Brindle::Sounds
