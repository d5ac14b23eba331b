/*
 * Wraps one engine audio source: it copies a sound's settings onto it, detects when playback has
 * ended, and lets several callers pause or mute it independently. Initialize comes first, then
 * Play, with CustomUpdate called regularly so that IsDone can work. Pauses and mutes are held by
 * named reasons, and the sound comes back only when its last reason is removed. Without a source,
 * playback calls do nothing.
 */
#include "game/ui/sound/AudioSourceWrapper.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/runtime/Services.h"
#include "game/ui/sound/SoundManager.h"

#include <algorithm>

BRINDLE_COMPONENT(Modules::Sound::AudioSourceWrapper);

namespace Modules::Sound {

void AudioSourceWrapper::Initialize(const SoundConfig& config, FinishCallback callback) {
    if (Engine::AudioSource* audio = source.Get()) {
        audio->SetClip(config.Clip());
        audio->SetOutputAudioMixerGroup(config.OutputGroup());
        audio->SetLoop(config.Loop());
        audio->SetPriority(config.Priority());
        audio->SetVolume(config.Volume());
        audio->SetPitch(config.Pitch());
        audio->SetPanStereo(config.StereoPan());
        audio->SetSpatialBlend(config.SpatialBlend());
        audio->SetDopplerLevel(config.DopplerLevel());
        audio->SetSpread(static_cast<float>(config.Spread()));
        audio->SetRolloffMode(config.RolloffMode());
        audio->SetMinDistance(config.MinDistance());
        audio->SetMaxDistance(config.MaxDistance());
    }
    // The type is kept because Unmute later uses it to choose between the music and the sound
    // setting.
    typeOfSound = config.TypeOfSound();
    finishPlayCallback = std::move(callback);
}

void AudioSourceWrapper::CustomUpdate(float /*deltaTime*/) {
    // The playback time is 0 both before a sound starts and after it ends. This flag records that
    // time has once moved past 0, which tells the two apart.
    if (!didStart && source && source->time() > 0.0F) {
        didStart = true;
    }
}

void AudioSourceWrapper::Play() {
    if (source) {
        source->Play();
    }
}

bool AudioSourceWrapper::IsDone() const {
    const Engine::AudioSource* audio = source.Get();
    // A time of 0 right after Play is not done; once an update has seen, say, 0.4, a return to 0
    // is. A looping sound never counts as done.
    return audio != nullptr && !audio->loop() && didStart && audio->time() <= 0.0F;
}

bool AudioSourceWrapper::IsMuted() const {
    return source && source->mute();
}

void AudioSourceWrapper::SetIsMuted(bool value) {
    if (source) {
        source->SetMute(value);
    }
}

void AudioSourceWrapper::Pause(const std::string& reason) {
    if (!reason.empty()) {
        // Repeated reasons are stored each time, but Unpause erases all equal entries at once.
        // After pauses for "a", "b" and "a", unpausing "a" leaves "b" and the sound stays paused;
        // unpausing "b" resumes it. An empty reason pauses without leaving an entry.
        pausedReasons.push_back(reason);
    }
    if (source) {
        source->Pause();
    }
}

void AudioSourceWrapper::Unpause(const std::string& reason) {
    if (!reason.empty()) {
        std::erase(pausedReasons, reason);
    }
    if (pausedReasons.empty() && source) {
        source->UnPause();
    }
}

void AudioSourceWrapper::Mute(const std::string& reason) {
    if (!reason.empty()) {
        mutedReasons.push_back(reason);
    }
    SetIsMuted(true);
}

void AudioSourceWrapper::Unmute(const std::string& reason) {
    if (!reason.empty()) {
        std::erase(mutedReasons, reason);
    }
    if (!mutedReasons.empty()) {
        return;
    }
    General::Abstraction::ISoundManager* manager = Manager();
    // Losing the last reason does not by itself make the sound audible: the player's music or
    // sound setting decides. With no manager to ask, the sound counts as enabled.
    const bool enabled =
        manager == nullptr || (typeOfSound == SoundType::Music ? manager->IsMusicEnabled() : manager->IsSoundEnabled());
    SetIsMuted(!enabled);
}

void AudioSourceWrapper::SetManager(SoundManager* manager) noexcept {
    soundManager = manager;
}

General::Abstraction::ISoundManager* AudioSourceWrapper::Manager() {
    // A manager that was set or remembered earlier wins, then the registered service, and the
    // singleton comes last.
    if (SoundManager* manager = soundManager.Get()) {
        return manager;
    }
    if (const std::shared_ptr<General::Abstraction::ISoundManager> registered = General::Services::SoundManager()) {
        // The locator keeps its services for the whole run, so the pointer stays good.
        return registered.get();
    }
    SoundManager* instance = SoundManager::Instance();
    // Remembering the instance lets later calls return at the first check.
    soundManager = instance;
    return instance;
}

} // namespace Modules::Sound
