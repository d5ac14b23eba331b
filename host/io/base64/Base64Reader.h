#pragma once
// Base64Reader: decodes Base64 text (RFC 4648: the standard alphabet, "=" padding, no line breaks) read from
// another stream, one group of four characters at a time.
//
// Decoding is strict. A group is four characters; "=" may stand only in its last two places ("QQ==", "QUI="),
// never before a character of the alphabet, and a padded group ends the text: "====", "A===", "QQ=A" and text after
// "QQ==" fail with FormatError "Non-valid padding in base64". Any byte outside the alphabet and "=" (line breaks
// and blanks included) fails with FormatError "Non-valid character in base64". The end of the input inside a
// group fails with EndOfStreamError "Unexpected end of stream."; at a group boundary it is the end of the bytes
// (ReadByte gives -1, and an empty input decodes to nothing). Bits below the last byte of a padded group are
// ignored.
//
// Errors: ArgumentNullError("input") for no stream; ObjectDisposedError("Base64Reader") for use after Dispose; the
// base stream's errors as they come.
//
// Thread safety: none; one thread at a time.

#include "host/io/Stream.h"
#include "runtime/IDisposable.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Modules::Zellum::Io::Base64 {

class Base64Reader final : public Runtime::IDisposable {
public:
    explicit Base64Reader(std::shared_ptr<Stream> input, bool autoDisposeBaseStream = false);

    const std::shared_ptr<Stream>& BaseStream() const noexcept { return baseStream_; }
    bool AutoDisposeBaseStream() const noexcept { return autoDisposeBaseStream_; }

    // The next byte (0 to 255), or -1 at the end of the text.
    int ReadByte();
    // Up to `count` bytes into buffer[offset...]; the number stored (less only at the end of the text).
    int Read(std::span<std::uint8_t> buffer, int offset, int count);
    // Disposes the base stream when AutoDisposeBaseStream. Once; a second call does nothing.
    void Dispose() override;

private:
    void ThrowIfDisposed() const;
    // Reads the next group into buffer_; false at the end of the text.
    bool ReadGroup();

    std::shared_ptr<Stream> baseStream_;
    bool autoDisposeBaseStream_;
    // The decoded bits of the current group not yet delivered, at its low end.
    std::uint32_t buffer_ = 0;
    // The number of those bits (a multiple of 8).
    int bufferLength_ = 0;
    // A padded group was read: the text has ended.
    bool ended_ = false;
    bool isDisposed_ = false;
};

} // namespace Modules::Zellum::Io::Base64
