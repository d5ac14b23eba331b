/*
 * Decodes text on demand: ReadByte hands out bytes from a small bit buffer and calls ReadGroup to
 * refill it from the base stream when it is empty. Read is a loop over ReadByte, so both share the
 * same progress and can be mixed. A padded group sets a flag that turns the next refill into a
 * check that no text follows.
 */
#include "host/io/base64/Base64Reader.h"

#include "host/io/EndOfStreamError.h"
#include "host/io/base64/Base64CharSet.h"
#include "runtime/Errors.h"

#include <utility>

namespace Modules::Zellum::Io::Base64 {

namespace {

[[noreturn]] void ThrowPadding() {
    throw Runtime::FormatError("Non-valid padding in base64");
}

} // namespace

Base64Reader::Base64Reader(std::shared_ptr<Stream> input, bool autoDisposeBaseStream)
    : baseStream_(std::move(input)), autoDisposeBaseStream_(autoDisposeBaseStream) {
    if (!baseStream_) {
        throw Runtime::ArgumentNullError("input");
    }
}

int Base64Reader::ReadByte() {
    ThrowIfDisposed();
    if (bufferLength_ < 8 && !ReadGroup()) {
        return -1;
    }
    // The earliest byte sits highest, so a full group is delivered with shifts 16, 8 and 0.
    // Delivered bits stay in the buffer and the mask drops them.
    bufferLength_ -= 8;
    return static_cast<int>((buffer_ >> static_cast<unsigned>(bufferLength_)) & 0xFFU);
}

int Base64Reader::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    ThrowIfDisposed();
    Stream::CheckRange(buffer.size(), offset, count);
    int stored = 0;
    while (stored < count) {
        const int value = ReadByte();
        if (value < 0) {
            break;
        }
        buffer[static_cast<std::size_t>(offset) + static_cast<std::size_t>(stored)] = static_cast<std::uint8_t>(value);
        ++stored;
    }
    return stored;
}

void Base64Reader::Dispose() {
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    if (autoDisposeBaseStream_) {
        baseStream_->Dispose();
    }
}

void Base64Reader::ThrowIfDisposed() const {
    if (isDisposed_) {
        throw Runtime::ObjectDisposedError("Base64Reader");
    }
}

bool Base64Reader::ReadGroup() {
    // Text after the padding is noticed only when a caller asks for a byte beyond the last decoded
    // one; reading exactly the decoded length does not reach this check.
    if (ended_) {
        // Nothing may follow a padded group.
        if (baseStream_->ReadByte() < 0) {
            return false;
        }
        ThrowPadding();
    }
    std::uint32_t group = 0;
    int pads = 0;
    for (int i = 0; i < 4; ++i) {
        const int character = baseStream_->ReadByte();
        if (character < 0) {
            if (i == 0) {
                return false;
            }
            throw EndOfStreamError("Unexpected end of stream.");
        }
        if (character == Base64CharSet::PadCharacter) {
            // Padding fills the end of a group that holds at least one byte (two characters).
            if (i < 2) {
                ThrowPadding();
            }
            ++pads;
            continue;
        }
        // The alphabet is checked before the padding order, so a foreign byte after "=" is
        // reported as a bad character.
        const std::uint8_t value = Base64CharSet::DecodeLookup[static_cast<std::uint8_t>(character)];
        if (value >= Base64CharSet::MaxSize) {
            throw Runtime::FormatError("Non-valid character in base64");
        }
        if (pads > 0) {
            ThrowPadding();
        }
        group |= static_cast<std::uint32_t>(value) << static_cast<unsigned>(18 - 6 * i);
    }
    // Three bytes, or two ("xxx="), or one ("xx=="), at the low end.
    const int bytes = 3 - pads;
    // For "QUI=" the values 16, 20 and 8 give group 0x414200. One pad shifts it to 0x4142 with 16
    // bits left, which ReadByte delivers as 0x41, then 0x42.
    buffer_ = group >> static_cast<unsigned>(8 * pads);
    bufferLength_ = 8 * bytes;
    ended_ = pads > 0;
    return true;
}

} // namespace Modules::Zellum::Io::Base64
