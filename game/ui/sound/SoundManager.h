#pragma once
// The sound module (namespace Modules::Sound): the sound player and its sounds.
//
// SoundManager: the scene's single sound player (SingletonComponent), implementing ISoundManager. It plays sounds
// by key from its table `soundConfigs` (key to SoundConfig record); every sound is a new root object made from
// `audioSourceWrapperTemplate` (its AudioSourceWrapper component is the sound, AudioSourceWrapper.h), and the
// handle Play gives out is a weak handle to it, none once the sound has ended.
//
// Play(key[, position], callback):
//   1. A key without a config gives none and touches nothing else (no living sound is stopped for it).
//   2. Room in total: when the living sounds (those not already stopped) plus the new one exceed
//      `maxSoundsCount` (10), the most recently started sound effect is stopped; the music is kept, and only when
//      every living sound is music is the most recent of them stopped instead.
//   3. Room per key: when `soundsLimiter` holds a limit for the key and the key's living sounds plus the new one
//      exceed it, the key's newest sound is stopped.
//   4. The template is instantiated at the position (the player's own when none is given), the config copied on
//      its source, the source muted when the switch of its type (music or sound) is off, started, and the sound
//      appended to the living sounds. Without a template Play gives none.
// Stop queues a living sound for removal (true) or reports false; the sound goes on until the next Update, which
// also queues every sound that is done. The removal takes each queued sound out, destroys its object and runs its
// finish callback; a callback that throws does not stop the removal of the others, and its error comes out of
// Update once the whole queue is done (the engine's guard logs it).
// The switches (IsSoundEnabled, IsMusicEnabled) mute and unmute the living sounds of their type; a sound muted
// with a reason stays muted until that reason is lifted (AudioSourceWrapper.h). Pause and mute reasons nest.
// The single-sound operations act only on handles of this module's sounds; others are ignored.
//
// When it wakes, the player registers as the single instance and takes both switches from the statistics manager
// of the service locator (true when there is none, as in this game); the sounds service pushes the stored
// switches to it (reaching it through Gx::Services::SoundPlayerAccess, which this module sets).
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "framework/runtime/SingletonComponent.h"
#include "framework/runtime/abstraction/ISoundManager.h"
#include "game/ui/sound/AudioSourceWrapper.h"
#include "game/ui/sound/SoundConfig.h"
#include "runtime/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Sound {

class SoundManager final : public SingletonComponent<SoundManager>, public General::Abstraction::ISoundManager {
public:
    BRINDLE_OBJECT(SoundManager)
    using Handle = General::Abstraction::ISoundManager::Handle;

    static constexpr int kOrder = 21;
    static constexpr int kServiceId = 21;

    bool IsSoundEnabled() const override { return isSoundEnabled; }
    void SetIsSoundEnabled(bool value) override;
    bool IsMusicEnabled() const override { return isMusicEnabled; }
    void SetIsMusicEnabled(bool value) override;
    void SetIsMutedGlobally(bool value) override;

    void AddSound(const std::string& key, std::shared_ptr<General::Abstraction::ISoundConfig> config,
                  bool replaceIfExists, int limiter) override;
    void AddSound(const std::string& key, std::shared_ptr<Engine::AudioClip> clip, bool replaceIfExists,
                  int limiter) override;
    bool ContainsSound(const std::string& key) const override;

    Handle Play(const std::string& key, FinishCallback callback) override;
    Handle Play(const std::string& key, const Engine::Vector3& position, FinishCallback callback) override;

    void Pause(const Handle& wrapper, const std::string& reason) override;
    void PauseAll(const std::string& reason) override;
    void Unpause(const Handle& wrapper, const std::string& reason) override;
    void UnpauseAll(const std::string& reason) override;
    void Mute(const Handle& wrapper, const std::string& reason) override;
    void MuteAll(const std::string& reason) override;
    void Unmute(const Handle& wrapper, const std::string& reason) override;
    void UnmuteAll(const std::string& reason) override;
    bool Stop(const Handle& wrapper) override;
    void StopAll() override;
    void SetMuted(const Handle& wrapper, bool isMuted, const std::string& reason) override;
    void SetMutedAll(bool isMuted, const std::string& reason) override;
    void ToggleSoundAvailability(bool isEnabled) override { SetIsSoundEnabled(isEnabled); }

    // The living sounds in start order (stopped ones stay until the next Update).
    std::vector<AudioSourceWrapper*> ActiveSounds() const;

    std::map<std::string, std::shared_ptr<SoundConfig>> soundConfigs;
    std::shared_ptr<Engine::Template> audioSourceWrapperTemplate;
    int maxSoundsCount = 10;
    // The most sounds of a key alive at once (set by AddSound; content may preset it).
    std::map<std::string, int> soundsLimiter;

protected:
    void Awake() override;
    void Update() override;

private:
    using Sound = Engine::Ref<AudioSourceWrapper>;

    static AudioSourceWrapper* WrapperOf(const Handle& handle);
    bool IsQueued(const Sound& sound) const;
    bool QueueStop(const Sound& sound);
    void MakeRoomInTotal();
    void ApplySwitch(SoundType type, bool enabled);

    std::vector<Sound> activeSounds;
    std::vector<Sound> soundsToRemove;
    std::map<std::string, std::vector<Sound>> activeSoundsByKey;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;

    BRINDLE_FIELDS(SoundManager, BRINDLE_FIELD(soundConfigs), BRINDLE_FIELD(audioSourceWrapperTemplate),
                   BRINDLE_FIELD(maxSoundsCount), BRINDLE_FIELD(soundsLimiter))
};
BRINDLE_TYPE(SoundManager, "Modules.Sound", "SoundManager",
             Bases<Engine::Behaviour, General::Abstraction::ISoundManager>);

} // namespace Modules::Sound
