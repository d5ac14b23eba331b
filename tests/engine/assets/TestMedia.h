#pragma once
// Small PNG and WAV files made byte by byte in the tests, so that the decoders are checked against files built
// independently of them: PNGs with stored (uncompressed) deflate blocks, WAVs of PCM samples.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Testing::Media {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& out, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out.push_back(static_cast<std::uint8_t>(value >> static_cast<unsigned>(shift)));
    }
}

inline void Put16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8U));
}

inline std::uint32_t Crc32(const Bytes& data, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1U) != 0 ? (crc >> 1U) ^ 0xEDB88320U : crc >> 1U;
        }
    }
    return crc ^ 0xFFFFFFFFU;
}

inline void PutChunk(Bytes& png, const char* type, const Bytes& body) {
    Put32(png, static_cast<std::uint32_t>(body.size()), true);
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(png, start), true);
}

// A PNG of 8-bit samples; colorType 6 is RGBA (4 samples a pixel), 0 grey (1 sample). `rows` from the top.
inline Bytes Png(int width, int height, std::uint8_t colorType, const std::vector<Bytes>& rows) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, static_cast<std::uint32_t>(width), true);
    Put32(header, static_cast<std::uint32_t>(height), true);
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    PutChunk(png, "IHDR", header);

    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), row.begin(), row.end());
    }
    Bytes zlib = {0x78, 0x01};
    zlib.push_back(1); // one final stored block
    Put16(zlib, static_cast<std::uint16_t>(raw.size()));
    Put16(zlib, static_cast<std::uint16_t>(~raw.size()));
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521U;
        b = (b + a) % 65521U;
    }
    Put32(zlib, (b << 16U) | a, true);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

// A RIFF WAVE file: `format` 1 is PCM; `samples` are the data chunk's bytes. An extra chunk of odd size comes
// before the data, as files from editors carry, to check that chunks are skipped with their padding.
inline Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 const Bytes& samples, bool withFormat = true) {
    Bytes body = {'W', 'A', 'V', 'E'};
    if (withFormat) {
        body.insert(body.end(), {'f', 'm', 't', ' '});
        Put32(body, 16, false);
        Put16(body, format);
        Put16(body, channels);
        Put32(body, rate, false);
        Put32(body, rate * channels * bits / 8U, false);
        Put16(body, static_cast<std::uint16_t>(channels * bits / 8U));
        Put16(body, bits);
    }
    body.insert(body.end(), {'L', 'I', 'S', 'T'});
    Put32(body, 3, false);
    body.insert(body.end(), {'a', 'b', 'c', 0});
    body.insert(body.end(), {'d', 'a', 't', 'a'});
    Put32(body, static_cast<std::uint32_t>(samples.size()), false);
    body.insert(body.end(), samples.begin(), samples.end());
    Bytes wav = {'R', 'I', 'F', 'F'};
    Put32(wav, static_cast<std::uint32_t>(body.size()), false);
    wav.insert(wav.end(), body.begin(), body.end());
    return wav;
}

} // namespace Engine::Testing::Media
