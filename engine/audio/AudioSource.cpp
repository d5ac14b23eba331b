/*
 * Holds a sound's settings and play state, and works out the two things the mixer asks of it: how
 * loud it is on each side (Gains) and where its clip stands (Advance). Play, Pause and Stop only
 * set flags and the time; playback moves on when Advance is called. Enabled sources stand in one
 * shared list, which is how the output finds them, and leaving it stops the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(AudioSource);

namespace {

std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

// The shortest time a frame may show for a clip that ended before any frame showed it: its last sample.
double LastInstant(const AudioClip& clip) {
    const double length = clip.length();
    const double sample = 1.0 / static_cast<double>(clip.frequency());
    // The half length serves a one-sample clip, where length minus a sample is 0 and Advance would
    // not count the start as shown.
    return std::max(length - sample, length * 0.5);
}

} // namespace

void AudioSource::SetPriority(int value) noexcept {
    priority_ = std::clamp(value, 0, 256);
}

void AudioSource::SetVolume(float value) noexcept {
    volume_ = std::clamp(value, 0.0F, 1.0F);
}

void AudioSource::SetPitch(float value) noexcept {
    pitch_ = std::clamp(value, -3.0F, 3.0F);
}

std::optional<float> AudioSource::GetFloatProperty(std::string_view name) const {
    if (name == kPitch) {
        return pitch_;
    }
    return std::nullopt;
}

bool AudioSource::SetFloatProperty(std::string_view name, float value) {
    if (name == kPitch) {
        SetPitch(value);
        return true;
    }
    return false;
}

void AudioSource::SetPanStereo(float value) noexcept {
    panStereo_ = std::clamp(value, -1.0F, 1.0F);
}

void AudioSource::SetSpatialBlend(float value) noexcept {
    spatialBlend_ = std::clamp(value, 0.0F, 1.0F);
}

void AudioSource::SetSpread(float value) noexcept {
    spread_ = std::clamp(value, 0.0F, 360.0F);
}

void AudioSource::Play() {
    if (clip_ == nullptr || clip_->samples() == 0) {
        return;
    }
    playing_ = true;
    paused_ = false;
    shown_ = false;
    // A reversed clip starts at its far end and runs down to 0.
    time_ = pitch_ < 0.0F ? clip_->length() : 0.0;
}

void AudioSource::Pause() {
    if (playing_) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ != nullptr ? clip_->length() : 0.0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Advance(double seconds) {
    if (!playing_ || paused_) {
        return;
    }
    if (clip_ == nullptr) {
        Stop();
        return;
    }
    const double length = clip_->length();
    time_ += seconds * static_cast<double>(pitch_);
    const bool ended = pitch_ >= 0.0F ? time_ >= length : time_ <= 0.0;
    if (ended) {
        if (loop_ && length > 0.0) {
            // 2.3 s into a 2 s loop becomes 0.3; reversed, -0.3 stays -0.3 under fmod and then
            // becomes 1.7.
            time_ = std::fmod(time_, length);
            if (time_ < 0.0) {
                time_ += length;
            }
        } else if (!shown_) {
            // No frame has seen this start yet: this one shows the clip's end, the next ends it.
            time_ = LastInstant(*clip_);
        } else {
            Stop();
            return;
        }
    }
    // A 0.01 s clip under 0.016 s steps ends on its first step, is set just below 0.01 and marked
    // here; the second step stops it.
    if (time_ > 0.0) {
        shown_ = true;
    }
}

void AudioSource::Gains(const ListenerPose* listener, float& left, float& right) const {
    left = 0.0F;
    right = 0.0F;
    if (mute_) {
        return;
    }
    float gain = volume_;
    if (group_ != nullptr) {
        gain *= std::clamp(group_->volume, 0.0F, 1.0F);
    }
    // The flat part, panned by stereoPan (a constant-power-free linear pan: the centre keeps full volume).
    const float flatLeft = std::min(1.0F, 1.0F - panStereo_);
    // A pan of 0.5 halves the left and leaves the right full.
    const float flatRight = std::min(1.0F, 1.0F + panStereo_);
    float placedGain = 1.0F;
    float placedLeft = 1.0F;
    float placedRight = 1.0F;
    if (listener != nullptr && spatialBlend_ > 0.0F) {
        const Vector3 offset = transform()->position() - listener->position;
        const float distance = offset.magnitude();
        // The floor avoids dividing by 0, and farthest may not fall below nearest, since
        // std::clamp needs its bounds in order.
        const float nearest = std::max(minDistance_, 0.0001F);
        const float farthest = std::max(maxDistance_, nearest);
        const float clamped = std::clamp(distance, nearest, farthest);
        if (rolloffMode_ == AudioRolloffMode::Linear) {
            placedGain = farthest > nearest ? 1.0F - (clamped - nearest) / (farthest - nearest) : 1.0F;
        } else {
            // Custom takes this path too. With a minimum of 1, distance 4 gives 0.25; past the
            // maximum the gain stays at nearest / farthest, where the linear one reaches 0.
            placedGain = nearest / clamped;
        }
        // At the listener itself there is no direction to work out, so the placed part stays
        // centred.
        if (distance > 0.0001F) {
            // Spread widens the sound: at 360 degrees it comes from everywhere, unpanned.
            const float side = Vector3::Dot(offset / distance, listener->right) * (1.0F - spread_ / 360.0F);
            placedLeft = std::min(1.0F, 1.0F - side);
            placedRight = std::min(1.0F, 1.0F + side);
        }
    }
    // With no listener the flat part counts fully, so panStereo still applies.
    const float blend = listener != nullptr ? spatialBlend_ : 0.0F;
    left = gain * ((1.0F - blend) * flatLeft + blend * placedGain * placedLeft);
    right = gain * ((1.0F - blend) * flatRight + blend * placedGain * placedRight);
}

const std::vector<AudioSource*>& AudioSource::Enabled() noexcept {
    return Sources();
}

void AudioSource::Awake() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnEnable() {
    Sources().push_back(this);
}

void AudioSource::OnDisable() {
    // OnEnable only lists the source again, so a source stopped here stays silent until Play is
    // called.
    Stop();
    auto& sources = Sources();
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
}

} // namespace Engine
