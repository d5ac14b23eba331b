/*
 * Drives two looping sounds and a few one-shots from the grind events. The loops are kept as
 * handles so that later events can pause, resume or stop them, while the one-shots are played and
 * forgotten. A grind start begins the idle loop and opens the touch subscriptions; touches then
 * run the grinding loop and its pitch tween. ProceedToShooting is the common way out, reached from
 * both move events and from OnDisable, and puts the handles, the source reference and touchesHeard
 * back to their starting values.
 */
#include "game/ui/sound/GrindingSoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"
#include "game/ui/sound/AudioSourceWrapper.h"
#include "game/ui/sound/CueSubscriptions.h"

#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::GrindingSoundsController);

namespace Brindle::Sounds {

void GrindingSoundsController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    gameEventService = hub.GameEventService();
}

void GrindingSoundsController::OnEnable() {
    // TouchBegan and TouchEnded are not in this list: SetTouchesHeard adds them at the grind
    // start, so a touch before that starts no loop.
    Services::Events::GrindEvents& events = gameEventService->GetGrindEvents();
    Subscribe(events.GrindStarted, this, &GrindingSoundsController::GrindEvents_OnGrindStarted);
    Subscribe(events.GrindFinished, this, &GrindingSoundsController::GrindEvents_OnGrindFinished);
    Subscribe(events.GrindableMovingToDemo, this, &GrindingSoundsController::GrindEvents_OnGrindableMovingToDemo);
    Subscribe(events.GrindableMovingToCannonBegan, this,
              &GrindingSoundsController::GrindEvents_OnGrindableMovingToCannonBegan);
    Subscribe(events.GrindableLoadSoundBegan, this, &GrindingSoundsController::GrindEvents_OnGrindableLoadSoundBegan);
}

void GrindingSoundsController::OnDisable() {
    Services::Events::GrindEvents& events = gameEventService->GetGrindEvents();
    Unsubscribe(events.GrindStarted, this, &GrindingSoundsController::GrindEvents_OnGrindStarted);
    Unsubscribe(events.GrindFinished, this, &GrindingSoundsController::GrindEvents_OnGrindFinished);
    Unsubscribe(events.GrindableMovingToDemo, this, &GrindingSoundsController::GrindEvents_OnGrindableMovingToDemo);
    Unsubscribe(events.GrindableMovingToCannonBegan, this,
                &GrindingSoundsController::GrindEvents_OnGrindableMovingToCannonBegan);
    Unsubscribe(events.GrindableLoadSoundBegan, this, &GrindingSoundsController::GrindEvents_OnGrindableLoadSoundBegan);
    // Covers being disabled in mid-grind: the touch handlers are removed here if they are still
    // subscribed, and no loop is left without an owner.
    ProceedToShooting();
}

void GrindingSoundsController::SetTouchesHeard(bool heard) {
    // Heard once at most: a second grind start before the shooting must not make every touch count twice.
    if (heard == touchesHeard) {
        return;
    }
    // The flag mirrors the real subscription state, so the touch handlers must not be added or
    // removed anywhere else.
    touchesHeard = heard;
    Services::Events::GrindEvents& events = gameEventService->GetGrindEvents();
    if (heard) {
        Subscribe(events.TouchBegan, this, &GrindingSoundsController::GrindEvents_OnTouchBegan);
        Subscribe(events.TouchEnded, this, &GrindingSoundsController::GrindEvents_OnTouchEnded);
    } else {
        Unsubscribe(events.TouchBegan, this, &GrindingSoundsController::GrindEvents_OnTouchBegan);
        Unsubscribe(events.TouchEnded, this, &GrindingSoundsController::GrindEvents_OnTouchEnded);
    }
}

void GrindingSoundsController::GrindEvents_OnGrindStarted() {
    // A loop is only ever held by one handle: one left from an earlier grind would otherwise play on for good.
    SafeStop(idleLoopWrapper);
    idleLoopWrapper = soundsService->Play(std::string(AudioKeys::Level::GrindIdle), {});
    SetTouchesHeard(true);
}

void GrindingSoundsController::TweenPitchDown(Engine::AudioSource& source) {
    // Tweens are found by the source's address. The one from an earlier touch has to go first, or
    // two tweens would write the same pitch.
    Engine::Tweens::Kill(&source);
    Engine::Tweens::Property(&source, std::string(Engine::IPropertyTarget::kPitch), GrindingPitch, PitchDuration);
}

void GrindingSoundsController::GrindEvents_OnTouchBegan() {
    // The held handle tells a first touch from a later one: touch, release, touch gives Play,
    // Pause, Unpause on one sound, not two loops.
    if (grindingLoopWrapper) {
        soundsService->Unpause(grindingLoopWrapper);
        if (Engine::AudioSource* source = grindingLoopAudioSource.Get()) {
            TweenPitchDown(*source);
        }
        return;
    }
    grindingLoopWrapper = soundsService->Play(std::string(AudioKeys::Level::GrindActionLoop), {});
    // The handle exposes only an interface, so the cast is needed to reach the audio source. A
    // null handle makes the cast null too; the pitch is then left alone.
    const auto* wrapper = dynamic_cast<const Modules::Sound::AudioSourceWrapper*>(grindingLoopWrapper.Get());
    if (wrapper == nullptr) {
        return;
    }
    grindingLoopAudioSource = wrapper->source;
    if (Engine::AudioSource* source = grindingLoopAudioSource.Get()) {
        TweenPitchDown(*source);
    }
}

void GrindingSoundsController::GrindEvents_OnTouchEnded() {
    if (!grindingLoopWrapper) {
        return;
    }
    soundsService->Pause(grindingLoopWrapper);
    if (Engine::AudioSource* source = grindingLoopAudioSource.Get()) {
        // Killed before the reset, since a tween still running would overwrite the 1.0 at its next
        // step. The next touch then falls from 1.0 to 0.7 again.
        Engine::Tweens::Kill(source);
        source->SetPitch(1.0F);
    }
}

void GrindingSoundsController::GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& /*info*/) {
    // Neither loop is stopped here; that waits for one of the move events or for OnDisable.
    soundsService->Play(std::string(AudioKeys::Level::GrindItemSharpened), {});
}

void GrindingSoundsController::GrindEvents_OnGrindableMovingToDemo(float /*duration*/, Engine::Ease /*ease*/) {
    ProceedToShooting();
}

void GrindingSoundsController::GrindEvents_OnGrindableMovingToCannonBegan(float /*duration*/, Engine::Ease /*ease*/) {
    ProceedToShooting();
    soundsService->Play(std::string(AudioKeys::Ui::ScreenChange), {});
}

void GrindingSoundsController::GrindEvents_OnGrindableLoadSoundBegan() {
    soundsService->Play(std::string(AudioKeys::Level::WeaponReload), {});
}

// Can be called repeatedly: if the move to the demo is followed by the move to the cannon, the
// second call finds the flag false and the handles empty and changes nothing.
void GrindingSoundsController::ProceedToShooting() {
    SetTouchesHeard(false);
    SafeStop(idleLoopWrapper);
    SafeStopGrindingLoop();
}

void GrindingSoundsController::SafeStop(Handle& handle) {
    if (handle) {
        soundsService->Stop(handle);
    }
    // Cleared even when nothing was stopped. For the grinding loop this makes the next touch play
    // a new sound instead of resuming a stopped one.
    handle = Handle();
}

void GrindingSoundsController::SafeStopGrindingLoop() {
    // The source is dealt with before the sound is stopped, while its weak reference can still be
    // resolved.
    if (Engine::AudioSource* source = grindingLoopAudioSource.Get()) {
        source->SetPitch(1.0F);
        Engine::Tweens::Kill(source);
    }
    grindingLoopAudioSource = nullptr;
    SafeStop(grindingLoopWrapper);
}

} // namespace Brindle::Sounds
