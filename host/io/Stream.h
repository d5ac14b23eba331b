#pragma once
// The host's byte streams: Stream, the sequence of bytes a reader, writer or codec works on (it stands for the
// platform's byte stream of the host framework), SeekOrigin, MemoryStream (MemoryStream.h), a growable stream in
// memory, and EndOfStreamError (EndOfStreamError.h). Base64 text streams are in host/io/base64/.
//
// A stream says what it can do (CanRead, CanWrite, CanSeek); an operation it cannot do fails with
// NotSupportedError, and any operation after Dispose with ObjectDisposedError naming the stream's class. Buffers are
// passed with an offset and a count, checked against the buffer: a negative offset or count fails with
// ArgumentOutOfRangeError naming it, a range beyond the buffer with ArgumentError.
//
// Thread safety: none; a stream is used by one thread at a time.

#include "runtime/IDisposable.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Modules::Zellum::Io {

enum class SeekOrigin : std::uint8_t { Begin, Current, End };

class Stream : public Runtime::IDisposable {
public:
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() override = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    // The new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual void SetLength(std::int64_t length) = 0;

    // Up to `count` bytes into buffer[offset...]; the number stored, 0 at the end.
    virtual int Read(std::span<std::uint8_t> buffer, int offset, int count) = 0;
    // The next byte (0 to 255), or -1 at the end.
    virtual int ReadByte();
    virtual void Write(std::span<const std::uint8_t> buffer, int offset, int count) = 0;
    virtual void WriteByte(std::uint8_t value);
    virtual void Flush() = 0;

    // The checks of a buffer, an offset and a count, for every reader and writer of buffers.
    static void CheckRange(std::size_t bufferSize, int offset, int count);

protected:
    Stream() = default;
};

} // namespace Modules::Zellum::Io
