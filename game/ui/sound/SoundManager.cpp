/*
 * Turns a key into a playing object and tracks it until it is done or stopped. Play appends each
 * new sound to activeSounds and to its key's list, while a stop only adds it to soundsToRemove;
 * Update then takes queued sounds out, destroys their objects and runs their callbacks. Because of
 * that delay a stopped sound stays in activeSounds for a while, so code that counts living sounds
 * must leave it out. Bulk operations and switches walk activeSounds and reach only sounds already
 * started; Play gives later ones their switch state.
 */
#include "game/ui/sound/SoundManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/runtime/IStatisticsManager.h"
#include "framework/runtime/Services.h"
#include "game/services/feedback/SoundPlayerAccess.h"

#include <algorithm>
#include <exception>

BRINDLE_COMPONENT(Modules::Sound::SoundManager);

namespace {

// The sounds service of the room below reaches the player through this accessor; Instance makes the player when
// the scene has none (an empty one that plays nothing).
const bool kAccessorSet = [] {
    // Runs during static initialisation and hands over only a function, so no player has to exist
    // yet. Instance is looked up at each call, and no pointer is held here.
    Gx::Services::SoundPlayerAccess::SetAccessor(
        []() -> Modules::General::Abstraction::ISoundManager* { return Modules::Sound::SoundManager::Instance(); });
    return true;
}();

} // namespace

namespace Modules::Sound {

void SoundManager::Awake() {
    SingletonComponent<SoundManager>::Awake();
    const std::shared_ptr<General::IStatisticsManager> statistics =
        General::Services::GetService<General::IStatisticsManager>();
    SetIsSoundEnabled(statistics == nullptr || statistics->IsSoundEnabled());
    SetIsMusicEnabled(statistics == nullptr || statistics->IsMusicEnabled());
}

// The cast gives null both for an empty handle and for one to another implementation, so callers
// need a single check.
AudioSourceWrapper* SoundManager::WrapperOf(const Handle& handle) {
    return dynamic_cast<AudioSourceWrapper*>(handle.Get());
}

// A snapshot of raw pointers, without sounds whose object is already gone. Use it at once: a later
// Update may destroy what it points to.
std::vector<AudioSourceWrapper*> SoundManager::ActiveSounds() const {
    std::vector<AudioSourceWrapper*> living;
    for (const Sound& sound : activeSounds) {
        if (AudioSourceWrapper* wrapper = sound.Get()) {
            living.push_back(wrapper);
        }
    }
    return living;
}

// Mutes with the same default reason as SetIsMutedGlobally, which lets the switch setters lift a
// global mute.
void SoundManager::ApplySwitch(SoundType type, bool enabled) {
    for (const Sound& sound : activeSounds) {
        if (AudioSourceWrapper* wrapper = sound.Get(); wrapper != nullptr && wrapper->TypeOfSound() == type) {
            SetMuted(Handle(wrapper), !enabled, {});
        }
    }
}

void SoundManager::SetIsSoundEnabled(bool value) {
    isSoundEnabled = value;
    ApplySwitch(SoundType::Common, value);
}

void SoundManager::SetIsMusicEnabled(bool value) {
    isMusicEnabled = value;
    ApplySwitch(SoundType::Music, value);
}

void SoundManager::SetIsMutedGlobally(bool value) {
    if (value) {
        SetMutedAll(true, {});
        return;
    }
    // Lifting the global mute reapplies the stored switches instead of unmuting everything. With
    // sound on and music off, effects are unmuted and music stays muted.
    SetIsSoundEnabled(isSoundEnabled);
    SetIsMusicEnabled(isMusicEnabled);
}

void SoundManager::AddSound(const std::string& key, std::shared_ptr<General::Abstraction::ISoundConfig> config,
                            bool replaceIfExists, int limiter) {
    std::shared_ptr<SoundConfig> sound = std::dynamic_pointer_cast<SoundConfig>(std::move(config));
    // A null config, or one of another class, is dropped together with its limiter.
    if (sound == nullptr) {
        return;
    }
    if (replaceIfExists || !soundConfigs.contains(key)) {
        soundConfigs[key] = std::move(sound);
    }
    // The limit is stored even when the existing record was kept, so adding a known key with
    // replaceIfExists false and limiter 3 changes only its limit. Zero or less leaves an earlier
    // limit in place.
    if (limiter > 0) {
        soundsLimiter[key] = limiter;
    }
}

void SoundManager::AddSound(const std::string& key, std::shared_ptr<Engine::AudioClip> clip, bool replaceIfExists,
                            int limiter) {
    // A bare clip gets a record with default settings, so it counts as a Common sound and follows
    // the sound switch.
    auto config = std::make_shared<SoundConfig>();
    config->Initialize(std::move(clip));
    AddSound(key, std::shared_ptr<General::Abstraction::ISoundConfig>(std::move(config)), replaceIfExists, limiter);
}

bool SoundManager::ContainsSound(const std::string& key) const {
    return soundConfigs.contains(key);
}

SoundManager::Handle SoundManager::Play(const std::string& key, FinishCallback callback) {
    return Play(key, transform()->position(), std::move(callback));
}

bool SoundManager::IsQueued(const Sound& sound) const {
    return std::find(soundsToRemove.begin(), soundsToRemove.end(), sound) != soundsToRemove.end();
}

// Queues at most one sound per call. Sounds already queued are not counted; otherwise a second
// Play before the next Update would stop one sound too many.
void SoundManager::MakeRoomInTotal() {
    std::vector<AudioSourceWrapper*> living;
    for (const Sound& sound : activeSounds) {
        if (AudioSourceWrapper* wrapper = sound.Get(); wrapper != nullptr && !IsQueued(sound)) {
            living.push_back(wrapper);
        }
    }
    // With a maximum of 10, nine living sounds leave room (9 + 1 = 10), while ten do not (11) and
    // one is stopped. The empty check protects living.back() below when the maximum is zero or
    // negative.
    if (static_cast<int>(living.size()) + 1 <= maxSoundsCount || living.empty()) {
        return;
    }
    // The newest sound effect gives way; stopping the music would silence it for good, so a music track is
    // stopped only when nothing but music is left.
    const auto effect = std::find_if(living.rbegin(), living.rend(), [](const AudioSourceWrapper* wrapper) {
        return wrapper->TypeOfSound() != SoundType::Music;
    });
    QueueStop(Sound(effect != living.rend() ? *effect : living.back()));
}

SoundManager::Handle SoundManager::Play(const std::string& key, const Engine::Vector3& position,
                                        FinishCallback callback) {
    const auto found = soundConfigs.find(key);
    if (found == soundConfigs.end() || found->second == nullptr || audioSourceWrapperTemplate == nullptr) {
        return {};
    }
    const std::shared_ptr<SoundConfig> config = found->second;
    MakeRoomInTotal();
    const auto byKey = activeSoundsByKey.find(key);
    if (byKey != activeSoundsByKey.end()) {
        std::vector<Sound>& sounds = byKey->second;
        // Update does not touch the per-key lists, so ended sounds are cleared from a key's list
        // here, at its next Play.
        std::erase_if(sounds, [](const Sound& sound) { return !sound || !sound->IsValid(); });
        const auto limit = soundsLimiter.find(key);
        // With a limit of 3 and three sounds in the list, 3 < 4 holds and the newest is stopped;
        // with two, 3 < 3 fails and nothing is. The stopped sound leaves the list at once, so
        // another Play before Update does not count it again.
        if (limit != soundsLimiter.end() && !sounds.empty() && limit->second < static_cast<int>(sounds.size()) + 1) {
            const Sound newest = sounds.back();
            sounds.pop_back();
            QueueStop(newest);
        }
    }

    Engine::GameObject* object =
        Engine::Instantiate(audioSourceWrapperTemplate, position, Engine::Quaternion::identity);
    if (object == nullptr) {
        return {};
    }
    AudioSourceWrapper* wrapper = object->GetComponentInChildren<AudioSourceWrapper>(true);
    // A template without the wrapper component cannot be tracked, so its new object is destroyed
    // instead of being left in the scene.
    if (wrapper == nullptr) {
        Engine::Object::Destroy(object);
        return {};
    }
    wrapper->Initialize(*config, std::move(callback));
    wrapper->SetManager(this);
    // Set before Play so that a sound whose switch is off does not start audibly. ApplySwitch
    // cannot do this, as the sound is not in activeSounds yet.
    wrapper->SetIsMuted(!(wrapper->TypeOfSound() == SoundType::Music ? isMusicEnabled : isSoundEnabled));
    wrapper->Play();
    const Sound sound(wrapper);
    activeSounds.push_back(sound);
    activeSoundsByKey[key].push_back(sound);
    return Handle(wrapper);
}

// Does not check whether the sound is already queued: a repeated stop before Update returns true
// again and adds a second entry, which Update skips.
bool SoundManager::QueueStop(const Sound& sound) {
    if (std::find(activeSounds.begin(), activeSounds.end(), sound) == activeSounds.end()) {
        return false;
    }
    soundsToRemove.push_back(sound);
    return true;
}

void SoundManager::Update() {
    bool sawDestroyed = false;
    // An index, unlike an iterator, stays usable if CustomUpdate leads to a Play that grows
    // activeSounds.
    for (std::size_t index = 0; index < activeSounds.size(); ++index) {
        AudioSourceWrapper* wrapper = activeSounds[index].Get();
        if (wrapper == nullptr) {
            sawDestroyed = true;
            continue;
        }
        wrapper->CustomUpdate(Engine::Time::deltaTime());
        if (wrapper->IsDone()) {
            soundsToRemove.push_back(activeSounds[index]);
        }
    }
    // Every queued sound leaves, and its object goes, before any callback error is let out: a failing callback
    // must not leave a looping sound playing with nobody holding it.
    std::exception_ptr firstError;
    // The queue is moved to a local list because callbacks may call Stop or Play, which append to
    // soundsToRemove and would invalidate this loop. What they queue waits for the next Update;
    // clear makes sure the moved-from member is empty.
    const std::vector<Sound> queued = std::move(soundsToRemove);
    soundsToRemove.clear();
    for (const Sound& sound : queued) {
        const auto living = std::find(activeSounds.begin(), activeSounds.end(), sound);
        // A sound can be queued twice, for instance stopped and also done in the same frame. The
        // first entry removes it from activeSounds and the second ends here, so the callback runs
        // once.
        if (living == activeSounds.end()) {
            continue;
        }
        activeSounds.erase(living);
        AudioSourceWrapper* wrapper = sound.Get();
        // A sound whose object was destroyed elsewhere is dropped without running its callback.
        if (wrapper == nullptr) {
            continue;
        }
        // Copied out before Destroy, so the callback does not depend on the wrapper still
        // existing.
        const FinishCallback callback = wrapper->FinishPlayCallback();
        if (Engine::AudioSource* source = wrapper->source.Get()) {
            source->Stop();
        }
        Engine::Object::Destroy(wrapper->gameObject());
        if (callback) {
            try {
                callback();
            } catch (...) {
                // Only the first error is kept for rethrowing; later ones are dropped.
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
    }
    if (sawDestroyed) {
        std::erase_if(activeSounds, [](const Sound& sound) { return !sound; });
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void SoundManager::Pause(const Handle& wrapper, const std::string& reason) {
    if (AudioSourceWrapper* sound = WrapperOf(wrapper)) {
        sound->Pause(reason);
    }
}

void SoundManager::Unpause(const Handle& wrapper, const std::string& reason) {
    if (AudioSourceWrapper* sound = WrapperOf(wrapper)) {
        sound->Unpause(reason);
    }
}

void SoundManager::Mute(const Handle& wrapper, const std::string& reason) {
    if (AudioSourceWrapper* sound = WrapperOf(wrapper)) {
        sound->Mute(reason);
    }
}

void SoundManager::Unmute(const Handle& wrapper, const std::string& reason) {
    if (AudioSourceWrapper* sound = WrapperOf(wrapper)) {
        sound->Unmute(reason);
    }
}

// Applies to the sounds present at the call. The reason is not remembered here, so a sound started
// afterwards is not paused by it.
void SoundManager::PauseAll(const std::string& reason) {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        sound->Pause(reason);
    }
}

void SoundManager::UnpauseAll(const std::string& reason) {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        sound->Unpause(reason);
    }
}

void SoundManager::MuteAll(const std::string& reason) {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        sound->Mute(reason);
    }
}

void SoundManager::UnmuteAll(const std::string& reason) {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        sound->Unmute(reason);
    }
}

bool SoundManager::Stop(const Handle& wrapper) {
    AudioSourceWrapper* sound = WrapperOf(wrapper);
    return sound != nullptr && QueueStop(Sound(sound));
}

void SoundManager::StopAll() {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        QueueStop(Sound(sound));
    }
}

void SoundManager::SetMuted(const Handle& wrapper, bool isMuted, const std::string& reason) {
    if (isMuted) {
        Mute(wrapper, reason);
    } else {
        Unmute(wrapper, reason);
    }
}

void SoundManager::SetMutedAll(bool isMuted, const std::string& reason) {
    for (AudioSourceWrapper* sound : ActiveSounds()) {
        SetMuted(Handle(sound), isMuted, reason);
    }
}

} // namespace Modules::Sound
