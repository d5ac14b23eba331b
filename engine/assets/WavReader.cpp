/*
 * Reads a RIFF WAVE file held in memory into an AudioClip of float samples. One walk over the
 * chunks picks up the format and a view of the sample data and steps over chunks of other kinds;
 * conversion starts only after both have been found, so their order does not matter. Problems in
 * the content end in a FormatError that begins with the file name.
 */
#include "engine/assets/WavReader.h"

#include "runtime/Errors.h"

#include <optional>
#include <string_view>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Assembles the value with the low byte first, whatever the byte order of the machine: 0x44 0xAC
// gives 0xAC44, or 44100. The caller makes sure that the bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8U));
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8U) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16U) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24U);
}

bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void Fail(const std::string& file, const std::string& message) {
    throw Runtime::FormatError(file + ": " + message);
}

struct Format {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
};

} // namespace

std::shared_ptr<AudioClip> WavReader::Read(std::span<const std::uint8_t> bytes, const std::string& name,
                                           const std::string& file) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        Fail(file, "not a RIFF WAVE file");
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, a tag and a size. Fewer bytes than that at the end are
    // ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees that `body` is within the file, so the subtraction cannot
        // wrap, and comparing this way avoids a sum that might overflow.
        if (size > bytes.size() - body) {
            Fail(file, "the chunk '" + std::string(reinterpret_cast<const char*>(&bytes[at]), 4) + // NOLINT: tag bytes
                           "' runs past the end of the file");
        }
        if (TagIs(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk, so this check covers them all.
            if (size < 16) {
                Fail(file, "the format chunk is too short");
            }
            std::uint16_t tag = U16(bytes, body);
            // The minimum of 40 bytes also keeps the read at offset 24 inside the chunk.
            if (tag == kFormatExtensible && size >= 40) {
                // The sub-format GUID begins with the plain format tag.
                tag = U16(bytes, body + 24);
            }
            if (tag != kFormatPcm) {
                Fail(file, "only integer PCM samples are supported (format tag " + std::to_string(tag) + ")");
            }
            Format f;
            f.channels = U16(bytes, body + 2);
            const std::uint32_t frequency = U32(bytes, body + 4);
            f.bitsPerSample = U16(bytes, body + 14);
            if (f.channels < 1 || f.channels > 8) {
                Fail(file, "the file has " + std::to_string(f.channels) + " channels; 1 to 8 are supported");
            }
            // Checked while still unsigned, so a huge rate is refused and does not turn negative
            // in the cast to int.
            if (frequency < 1 || frequency > 192000) {
                Fail(file, "the sample rate " + std::to_string(frequency) + " Hz is outside 1 to 192000");
            }
            f.frequency = static_cast<int>(frequency);
            if (f.bitsPerSample != 8 && f.bitsPerSample != 16) {
                Fail(file, std::to_string(f.bitsPerSample) + "-bit samples are not supported (8 or 16)");
            }
            format = f;
        } else if (TagIs(bytes, at, "data")) {
            // Only a view into `bytes`, with no copy. If there are several data chunks, the last
            // one is used.
            data = bytes.subspan(body, size);
            haveData = true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1U);
    }
    if (!format) {
        Fail(file, "the format chunk is missing");
    }
    if (!haveData) {
        Fail(file, "the data chunk is missing");
    }
    // Cannot be zero, as the format checks require at least one channel and 8 bits. Stereo at 16
    // bits makes 4 bytes a frame, so 10 bytes of data give 2 frames and the last 2 bytes are
    // dropped.
    const std::size_t bytesPerFrame =
        static_cast<std::size_t>(format->channels) * static_cast<std::size_t>(format->bitsPerSample / 8);
    const std::size_t frames = data.size() / bytesPerFrame;
    // The frame count is passed to AudioClip::Create as an int.
    if (frames > static_cast<std::size_t>(INT32_MAX)) {
        Fail(file, "the clip is too long");
    }
    auto clip = AudioClip::Create(name, static_cast<int>(frames), format->channels, format->frequency);
    std::vector<float> values(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        if (format->bitsPerSample == 8) {
            values[i] = (static_cast<float>(data[i]) - 128.0F) / 128.0F;
        } else {
            // 16-bit samples are signed, so the cast turns 0x8000 into -32768, which becomes -1;
            // the largest, 32767, stays just below 1.
            const auto sample = static_cast<std::int16_t>(U16(data, i * 2));
            values[i] = static_cast<float>(sample) / 32768.0F;
        }
    }
    clip->SetData(values, 0);
    return clip;
}

} // namespace Engine
