/*
 * Keeps bytes in one vector and a single position that reads and writes share. Read copies out
 * from that position and Write copies in at it, each advancing it by the bytes moved. Seeking
 * changes the position alone, even past the end, and the vector grows when a later write lands
 * there. Apart from Dispose, the operations here test the disposed flag before their arguments, so
 * a closed stream reports that first.
 */
#include "host/io/MemoryStream.h"

#include "runtime/Errors.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Modules::Zellum::Io {

namespace {

// The largest size a stream's content may grow to: positions and lengths are 64-bit, buffers' counts int.
constexpr std::int64_t MaxLength = std::numeric_limits<std::int32_t>::max();

} // namespace

MemoryStream::MemoryStream(std::vector<std::uint8_t> content) : content_(std::move(content)) {}

std::int64_t MemoryStream::Length() const {
    ThrowIfDisposed();
    return static_cast<std::int64_t>(content_.size());
}

std::int64_t MemoryStream::Position() const {
    ThrowIfDisposed();
    return static_cast<std::int64_t>(position_);
}

void MemoryStream::SetPosition(std::int64_t position) {
    ThrowIfDisposed();
    if (position < 0 || position > MaxLength) {
        throw Runtime::ArgumentOutOfRangeError("value");
    }
    position_ = static_cast<std::size_t>(position);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    ThrowIfDisposed();
    std::int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        break;
    case SeekOrigin::Current:
        base = static_cast<std::int64_t>(position_);
        break;
    case SeekOrigin::End:
        base = static_cast<std::int64_t>(content_.size());
        break;
    default:
        throw Runtime::ArgumentError("Invalid seek origin.", "origin");
    }
    // Both bounds are compared before base and offset are added, so an extreme offset cannot
    // overflow the sum. With 10 bytes and origin End, offset -3 gives position 7, while -11 is
    // below -10 and fails with the position unchanged.
    if (offset < -base) {
        throw Runtime::IoError("An attempt was made to move the position before the beginning of the stream.");
    }
    if (offset > MaxLength - base) {
        throw Runtime::ArgumentOutOfRangeError("offset");
    }
    position_ = static_cast<std::size_t>(base + offset);
    return static_cast<std::int64_t>(position_);
}

void MemoryStream::SetLength(std::int64_t length) {
    ThrowIfDisposed();
    if (length < 0 || length > MaxLength) {
        throw Runtime::ArgumentOutOfRangeError("value");
    }
    content_.resize(static_cast<std::size_t>(length));
    position_ = std::min(position_, content_.size());
}

int MemoryStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    ThrowIfDisposed();
    CheckRange(buffer.size(), offset, count);
    // A position past the end is legal and reads as the end. This test also keeps the unsigned
    // subtraction below from wrapping.
    if (position_ >= content_.size()) {
        return 0;
    }
    const std::size_t available = std::min(content_.size() - position_, static_cast<std::size_t>(count));
    std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(position_), available,
                buffer.begin() + static_cast<std::ptrdiff_t>(offset));
    position_ += available;
    return static_cast<int>(available);
}

void MemoryStream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    ThrowIfDisposed();
    CheckRange(buffer.size(), offset, count);
    const auto size = static_cast<std::size_t>(count);
    // Checked before anything changes, so a write that is too long leaves content and position as
    // they were.
    if (static_cast<std::int64_t>(position_) > MaxLength - count) {
        throw Runtime::IoError("Stream was too long.");
    }
    // Overwriting inside the content keeps its length. With 2 bytes and position 5, writing 1 byte
    // resizes to 6, and bytes 2 to 4 become zero.
    if (position_ + size > content_.size()) {
        content_.resize(position_ + size);
    }
    std::copy_n(buffer.begin() + offset, size, content_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ += size;
}

void MemoryStream::Flush() {
    ThrowIfDisposed();
}

void MemoryStream::Dispose() {
    disposed_ = true;
}

void MemoryStream::ThrowIfDisposed() const {
    if (disposed_) {
        throw Runtime::ObjectDisposedError("MemoryStream");
    }
}

} // namespace Modules::Zellum::Io
