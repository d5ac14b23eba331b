#pragma once
// AudioClip: a sound as float samples in [-1, 1], interleaved by channel. Loaded from a WAV file under the
// resources (WavReader.h) or made in code (Create, then SetData) for generated tones.
//
// samples() is the number of sample frames (one value per channel each); length() is samples / frequency in
// seconds.
//
// Thread: the main thread only.

#include "engine/core/Object.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip final : public Object {
public:
    BRINDLE_OBJECT(AudioClip)

    // A silent clip. Runtime::ArgumentOutOfRangeError for lengthSamples < 0 ("lengthSamples"), channels outside
    // 1 .. 8 ("channels") or a frequency outside 1 .. 192000 ("frequency").
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    int samples() const noexcept { return samples_; }
    int channels() const noexcept { return channels_; }
    int frequency() const noexcept { return frequency_; }
    float length() const noexcept { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    // Every value, interleaved (samples × channels).
    const std::vector<float>& data() const noexcept { return data_; }
    // Copies values from sample frame offsetSamples on into `destination` (interleaved), as many as fit; false
    // (nothing copied) when the offset is outside the clip.
    bool GetData(std::span<float> destination, int offsetSamples) const;
    // Writes interleaved values from sample frame offsetSamples on; values past the end are dropped. False when
    // the offset is outside the clip.
    bool SetData(std::span<const float> values, int offsetSamples);

private:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};
BRINDLE_TYPE(AudioClip, "Engine", "AudioClip");

} // namespace Engine
