#pragma once
// AudioSource: a sound a game object plays: its clip with every setting of a sound (output group, loop, priority,
// volume, pitch, stereo pan, spatial blend, doppler level, spread, roll-off, minimum and maximum distance) and its
// play state.
//
// Play state. Play() starts the clip from its beginning (a source without a clip never starts); Pause() holds it
// where it is, UnPause() goes on from there; Stop() ends it, time back to 0. Every frame the audio output advances
// each playing source's time by the frame's unscaled time × pitch (so the game's time scale never changes a
// sound's speed: music goes on under a stopped game), mixes that stretch into the output, and holds a paused
// source's time still. A muted source plays on silently, its time advancing as if heard. At a non-looping clip's
// natural end the source stops and its time goes back to 0; a looping clip wraps round. Every start is seen: the
// frame that would end a clip before any frame showed its time above 0 (a clip shorter than a frame, or a hitch)
// instead shows the time at the clip's end, and the next frame ends it, so code that waits for "started, then
// back at 0" always sees both. Disabling the source or destroying its object stops the sound.
//
// Spatial blend 0 is a flat (2D) sound panned by stereoPan; 1 (the default) is placed in the world: attenuated
// by the distance to the listener (AudioListener) by the roll-off mode between minDistance and maxDistance, and
// panned by the listener's right axis. Values in between mix the two. Volume, pitch, pan, blend and spread are
// clamped to their ranges when set (0 .. 1, -3 .. 3, -1 .. 1, 0 .. 1, 0 .. 360).
//
// Content fields: "clip", "outputAudioMixerGroup", "loop", "playOnAwake", "priority", "volume", "pitch",
// "panStereo", "spatialBlend", "dopplerLevel", "spread", "rolloffMode" ("Logarithmic", "Linear", "Custom"),
// "minDistance", "maxDistance", "mute".
//
// Thread: the main thread only.

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/detail/StoredField.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };
BRINDLE_ENUM(AudioRolloffMode, "Engine", "AudioRolloffMode", Logarithmic, Linear, Custom);

// Where the listener is, for AudioSource::Gains.
struct ListenerPose {
    Vector3 position;
    Vector3 right;
};

class AudioSource final : public Behaviour, public IPropertyTarget {
public:
    BRINDLE_OBJECT(AudioSource)

    AudioSource() = default;

    const std::shared_ptr<AudioClip>& clip() const noexcept { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const noexcept { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool value) noexcept { loop_ = value; }
    bool playOnAwake() const noexcept { return playOnAwake_; }
    void SetPlayOnAwake(bool value) noexcept { playOnAwake_ = value; }
    int priority() const noexcept { return priority_; }
    void SetPriority(int value) noexcept;
    float volume() const noexcept { return volume_; }
    void SetVolume(float value) noexcept;
    float pitch() const noexcept { return pitch_; }
    void SetPitch(float value) noexcept;
    // The tweens reach "pitch" (IPropertyTarget::kPitch), clamped as SetPitch clamps it.
    std::optional<float> GetFloatProperty(std::string_view name) const override;
    bool SetFloatProperty(std::string_view name, float value) override;
    float panStereo() const noexcept { return panStereo_; }
    void SetPanStereo(float value) noexcept;
    float spatialBlend() const noexcept { return spatialBlend_; }
    void SetSpatialBlend(float value) noexcept;
    float dopplerLevel() const noexcept { return dopplerLevel_; }
    void SetDopplerLevel(float value) noexcept { dopplerLevel_ = value; }
    float spread() const noexcept { return spread_; }
    void SetSpread(float value) noexcept;
    AudioRolloffMode rolloffMode() const noexcept { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode value) noexcept { rolloffMode_ = value; }
    float minDistance() const noexcept { return minDistance_; }
    void SetMinDistance(float value) noexcept { minDistance_ = value; }
    float maxDistance() const noexcept { return maxDistance_; }
    void SetMaxDistance(float value) noexcept { maxDistance_ = value; }
    bool mute() const noexcept { return mute_; }
    void SetMute(bool value) noexcept { mute_ = value; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool isPlaying() const noexcept { return playing_ && !paused_; }
    bool isPaused() const noexcept { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const noexcept { return static_cast<float>(time_); }
    // Moves the play position (clamped to the clip).
    void SetTime(float seconds);

    // The audio output's step (AudioOutput): advances a playing source by `seconds` × pitch.
    void Advance(double seconds);
    // The gain of each output channel for a listener at `listener` with right axis `right` (both world space), or
    // for no listener; 0 for a muted source.
    void Gains(const ListenerPose* listener, float& left, float& right) const;

    // The enabled sources active in the hierarchy, in the order they were enabled.
    static const std::vector<AudioSource*>& Enabled() noexcept;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    int priority_ = 128;
    float volume_ = 1.0F;
    float pitch_ = 1.0F;
    float panStereo_ = 0.0F;
    float spatialBlend_ = 1.0F;
    float dopplerLevel_ = 1.0F;
    float spread_ = 0.0F;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0F;
    float maxDistance_ = 500.0F;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    // Whether a frame has ended with this start's time above 0.
    bool shown_ = false;
    double time_ = 0.0;

    BRINDLE_FIELDS(AudioSource, BRINDLE_STORED_FIELD("clip", clip_),
                   BRINDLE_STORED_FIELD("outputAudioMixerGroup", group_), BRINDLE_STORED_FIELD("loop", loop_),
                   BRINDLE_STORED_FIELD("playOnAwake", playOnAwake_), BRINDLE_STORED_FIELD("priority", priority_),
                   BRINDLE_STORED_FIELD("volume", volume_), BRINDLE_STORED_FIELD("pitch", pitch_),
                   BRINDLE_STORED_FIELD("panStereo", panStereo_), BRINDLE_STORED_FIELD("spatialBlend", spatialBlend_),
                   BRINDLE_STORED_FIELD("dopplerLevel", dopplerLevel_), BRINDLE_STORED_FIELD("spread", spread_),
                   BRINDLE_STORED_FIELD("rolloffMode", rolloffMode_), BRINDLE_STORED_FIELD("minDistance", minDistance_),
                   BRINDLE_STORED_FIELD("maxDistance", maxDistance_), BRINDLE_STORED_FIELD("mute", mute_))
};
BRINDLE_TYPE(AudioSource, "Engine", "AudioSource");

} // namespace Engine
