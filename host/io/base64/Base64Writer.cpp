/*
 * Gathers bytes into a 24-bit group and writes four characters each time three bytes are complete.
 * An explicit Flush, or Dispose, writes a shorter group with padding but keeps its bytes in the
 * buffer. If more bytes follow, the next Write moves the base stream back to the start of that
 * group, so the fuller group overwrites it.
 */
#include "host/io/base64/Base64Writer.h"

#include "host/io/base64/Base64CharSet.h"
#include "runtime/Errors.h"

#include <array>
#include <utility>

namespace Modules::Zellum::Io::Base64 {

namespace {

std::uint8_t Character(std::uint32_t group, int shift) {
    return static_cast<std::uint8_t>(Base64CharSet::EncodeLookup[(group >> static_cast<unsigned>(shift)) & 0x3FU]);
}

} // namespace

Base64Writer::Base64Writer(std::shared_ptr<Stream> output, bool autoDisposeBaseStream)
    : baseStream_(std::move(output)), autoDisposeBaseStream_(autoDisposeBaseStream) {
    if (!baseStream_) {
        throw Runtime::ArgumentNullError("output");
    }
}

void Base64Writer::Write(std::uint8_t value) {
    ThrowIfDisposed();
    if (provisional_) {
        ReturnToProvisionalGroup();
    }
    // The first byte takes the top 8 bits: shifts are 16, 8 and 0 for indexes 0, 1 and 2.
    const int shift = 16 - 8 * bufferIndex_;
    buffer_ |= static_cast<std::uint32_t>(value) << static_cast<unsigned>(shift);
    ++bufferIndex_;
    isFlushed_ = false;
    if (bufferIndex_ == 3) {
        Flush();
    }
}

void Base64Writer::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    ThrowIfDisposed();
    Stream::CheckRange(buffer.size(), offset, count);
    for (const std::uint8_t value : buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count))) {
        Write(value);
    }
}

void Base64Writer::Flush() {
    ThrowIfDisposed();
    // Without this return, a repeated Flush, or Dispose after Flush, would write the same partial
    // group twice.
    if (isFlushed_) {
        return;
    }
    std::array<std::uint8_t, 4> characters{Character(buffer_, 18), Character(buffer_, 12), Character(buffer_, 6),
                                           Character(buffer_, 0)};
    if (bufferIndex_ == 3) {
        baseStream_->Write(characters, 0, 4);
        buffer_ = 0;
        // A partial group skips this reset, since its bytes are needed again to rebuild the group.
        bufferIndex_ = 0;
    } else {
        // A provisional group: completed in place when more bytes come.
        characters[3] = Base64CharSet::PadCharacter;
        if (bufferIndex_ == 1) {
            characters[2] = Base64CharSet::PadCharacter;
        }
        // The position must be taken before the write, while it is still the group's start. After
        // 0x41 and a Flush the base stream holds "QQ=="; adding 0x42 and disposing replaces it
        // with "QUI=".
        provisionalStart_ = baseStream_->CanSeek() ? std::optional(baseStream_->Position()) : std::nullopt;
        baseStream_->Write(characters, 0, 4);
        provisional_ = true;
    }
    isFlushed_ = true;
}

void Base64Writer::Dispose() {
    if (isDisposed_) {
        return;
    }
    // Flush must precede the flag, because it throws once the writer is marked disposed.
    Flush();
    isDisposed_ = true;
    if (autoDisposeBaseStream_) {
        baseStream_->Dispose();
    }
}

void Base64Writer::ThrowIfDisposed() const {
    if (isDisposed_) {
        throw Runtime::ObjectDisposedError("Base64Writer");
    }
}

void Base64Writer::ReturnToProvisionalGroup() {
    if (!provisionalStart_) {
        throw Runtime::NotSupportedError(
            "A flushed partial Base64 group cannot be completed: the base stream cannot seek.");
    }
    baseStream_->SetPosition(*provisionalStart_);
    provisional_ = false;
}

} // namespace Modules::Zellum::Io::Base64
