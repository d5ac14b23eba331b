#pragma once
// Base64Writer: encodes bytes into Base64 text (RFC 4648: the standard alphabet, "=" padding, no line breaks)
// written to another stream. Every three bytes become four characters as soon as the third arrives.
//
// Flush() in the middle of a group writes it as a provisional padded group ("QQ==" for one byte, "QUI=" for two),
// so that the output is a complete text at every flush, and leaves the base stream's position after it. When more
// bytes follow, the writer moves back over the provisional group (the base stream must then be able to seek) and
// writes the completed group in its place, so the output holds one group, never a padded group followed by more
// text. Dispose() flushes once more, so a final incomplete group stands padded at the end of the text, with the
// position after it.
//
// Errors: ArgumentNullError("output") for no stream; ObjectDisposedError("Base64Writer") for use after Dispose;
// NotSupportedError when a provisional group must be rewritten on a stream that cannot seek; the base stream's
// errors as they come.
//
// Thread safety: none; one thread at a time.

#include "host/io/Stream.h"
#include "runtime/IDisposable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Modules::Zellum::Io::Base64 {

class Base64Writer final : public Runtime::IDisposable {
public:
    explicit Base64Writer(std::shared_ptr<Stream> output, bool autoDisposeBaseStream = false);

    const std::shared_ptr<Stream>& BaseStream() const noexcept { return baseStream_; }
    bool AutoDisposeBaseStream() const noexcept { return autoDisposeBaseStream_; }

    void Write(std::uint8_t value);
    // Each of buffer[offset .. offset + count) in order.
    void Write(std::span<const std::uint8_t> buffer, int offset, int count);
    void Flush();
    // Flushes, then disposes the base stream when AutoDisposeBaseStream. Once; a second call does nothing.
    void Dispose() override;

private:
    void ThrowIfDisposed() const;
    // Moves the base stream back to the start of the provisional group, so that the completed group replaces it.
    void ReturnToProvisionalGroup();

    std::shared_ptr<Stream> baseStream_;
    bool autoDisposeBaseStream_;
    // The bytes of the current group, the first at bits 16 to 23.
    std::uint32_t buffer_ = 0;
    // The number of bytes in the current group (0 to 2 between calls).
    int bufferIndex_ = 0;
    bool isFlushed_ = true;
    // Set while the current group stands in the output as a provisional padded group: the base stream's position
    // at its start (none when the stream could not tell, being unable to seek).
    bool provisional_ = false;
    std::optional<std::int64_t> provisionalStart_;
    bool isDisposed_ = false;
};

} // namespace Modules::Zellum::Io::Base64
