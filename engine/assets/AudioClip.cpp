/*
 * Holds a clip's interleaved samples and copies blocks in and out. Create checks the sizes before
 * the private constructor allocates the zeroed buffer; GetData and SetData turn a frame offset
 * into a value index and shorten the copy to what fits.
 */
#include "engine/assets/AudioClip.h"

#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

// Both factors are widened before multiplying, since the product can exceed an int.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name)), samples_(lengthSamples), channels_(channels), frequency_(frequency),
      data_(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0F) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) {
        throw Runtime::ArgumentOutOfRangeError("lengthSamples", "A clip cannot have a negative length.");
    }
    if (channels < 1 || channels > 8) {
        throw Runtime::ArgumentOutOfRangeError("channels", "A clip has 1 to 8 channels.");
    }
    if (frequency < 1 || frequency > 192000) {
        throw Runtime::ArgumentOutOfRangeError("frequency", "A clip's frequency is 1 to 192000 Hz.");
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

bool AudioClip::GetData(std::span<float> destination, int offsetSamples) const {
    // An offset equal to the frame count passes and copies nothing. Larger ones must be refused,
    // or the subtraction below would wrap.
    if (offsetSamples < 0 || offsetSamples > samples_) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    const std::size_t count = std::min(destination.size(), data_.size() - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), count, destination.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> values, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples > samples_) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    // With 4 frames of 2 channels and offset 3, start is 6, so 2 of 5 given values are written.
    const std::size_t count = std::min(values.size(), data_.size() - start);
    std::copy_n(values.begin(), count, data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

} // namespace Engine
