#pragma once
// WavReader: decodes RIFF WAVE files of integer PCM samples, 8-bit (unsigned) or 16-bit (signed, little
// endian), 1 to 8 channels, into an AudioClip. Chunks other than "fmt " and "data" are skipped; the
// extensible format header is accepted when its sub-format is PCM. Anything else (compressed or float data,
// other sample sizes, chunks running past the end of the file) is a Runtime::FormatError naming the file.
//
// Thread: any (no shared state).

#include "engine/assets/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class WavReader {
public:
    // `file` names the source in errors; the clip is called `name`.
    static std::shared_ptr<AudioClip> Read(std::span<const std::uint8_t> bytes, const std::string& name,
                                           const std::string& file);
};

} // namespace Engine
