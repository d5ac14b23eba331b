#pragma once
// MemoryStream: a stream over a growable array of bytes in memory, readable, writable and seekable. Writing past
// the end grows it (a gap left by a seek beyond the end reads as zeros); ToArray gives its whole content.
//
// Thread safety: none; one thread at a time.

#include "host/io/Stream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Modules::Zellum::Io {

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    // A stream holding `content`, positioned at its start.
    explicit MemoryStream(std::vector<std::uint8_t> content);

    bool CanRead() const override { return !disposed_; }
    bool CanWrite() const override { return !disposed_; }
    bool CanSeek() const override { return !disposed_; }

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    // ArgumentOutOfRangeError("value") for a negative position.
    void SetPosition(std::int64_t position) override;
    // IoError "An attempt was made to move the position before the beginning of the stream." for a target before
    // the start.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    // ArgumentOutOfRangeError("value") for a negative length; a position beyond a shortened end moves to it.
    void SetLength(std::int64_t length) override;

    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override;
    void Flush() override;
    void Dispose() override;

    // The whole content, whatever the position; also after Dispose.
    const std::vector<std::uint8_t>& ToArray() const noexcept { return content_; }

private:
    void ThrowIfDisposed() const;

    std::vector<std::uint8_t> content_;
    std::size_t position_ = 0;
    bool disposed_ = false;
};

} // namespace Modules::Zellum::Io
