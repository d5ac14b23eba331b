// Feeds arbitrary bytes to the Base64 stream in both directions. Decoding arbitrary text may only fail with the
// decoder's own format and end-of-stream errors, and what it decodes must encode to a text that decodes to the same
// bytes. Encoding arbitrary bytes, flushed at arbitrary points, must give exactly the text of one unflushed
// encoding, four characters per started group, which decodes back to the bytes.

#include "host/io/EndOfStreamError.h"
#include "host/io/MemoryStream.h"
#include "host/io/base64/Base64Reader.h"
#include "host/io/base64/Base64Writer.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Modules::Zellum::Io;
using namespace Modules::Zellum::Io::Base64;
using Bytes = std::vector<std::uint8_t>;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The bytes of `text`, or none when it is no valid Base64 text.
std::optional<Bytes> Decode(const Bytes& text) {
    Base64Reader reader(std::make_shared<MemoryStream>(text));
    Bytes bytes;
    try {
        for (int value = reader.ReadByte(); value >= 0; value = reader.ReadByte()) {
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
    } catch (const Runtime::FormatError&) {
        return std::nullopt;
    } catch (const EndOfStreamError&) {
        return std::nullopt;
    }
    return bytes;
}

// The text of `data`, flushed after each chunk; a chunk size of 0 means no flush before the end.
Bytes Encode(const Bytes& data, std::size_t chunk) {
    auto output = std::make_shared<MemoryStream>();
    Base64Writer writer(output);
    for (std::size_t i = 0; i < data.size(); ++i) {
        writer.Write(data[i]);
        if (chunk != 0 && (i + 1) % chunk == 0) {
            writer.Flush();
        }
    }
    writer.Dispose();
    Check(output->Position() == output->Length());
    return output->ToArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, data + size);

    if (const std::optional<Bytes> decoded = Decode(input)) {
        const Bytes text = Encode(*decoded, 0);
        Check(text.size() == (decoded->size() + 2) / 3 * 4);
        Check(Decode(text) == decoded);
    }

    const std::size_t chunk = size == 0 ? 0 : data[0] % 8;
    const Bytes whole = Encode(input, 0);
    Check(Encode(input, chunk) == whole);
    Check(whole.size() == (size + 2) / 3 * 4);
    Check(Decode(whole) == input);
    return 0;
}
