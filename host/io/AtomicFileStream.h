#pragma once
// AtomicFileStream: a write-only stream whose bytes become a file's whole content when it is disposed (closed),
// through the engine's atomic file write (engine/files/AtomicFile.h: a temporary file next to the target, synced,
// renamed over it, the directory synced). Until then the file is as it was; a stream destroyed without Dispose,
// or one whose write or commit failed, leaves it unchanged and removes its temporary file. So a reader, and the next
// start after a crash, sees the old content or the new one, never part of one.
//
// Errors: Runtime::IoError from the constructor (the directory is missing, the path names a directory), from Write
// and from Dispose (the commit before its rename failed); NotSupportedError for reading and seeking;
// ObjectDisposedError("AtomicFileStream") for a write after Dispose.
//
// Thread safety: none; one thread at a time.

#include "engine/files/AtomicFile.h"
#include "host/io/Stream.h"

#include <cstdint>
#include <span>
#include <string>

namespace Modules::Zellum::Io {

class AtomicFileStream final : public Stream {
public:
    explicit AtomicFileStream(std::string path);
    ~AtomicFileStream() override;

    bool CanRead() const override { return false; }
    bool CanWrite() const override { return !disposed_; }
    bool CanSeek() const override { return false; }

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override;
    void Flush() override;
    // Commits the bytes written as the file's content; a second call does nothing.
    void Dispose() override;

private:
    [[noreturn]] static void ThrowNotSupported();
    void ThrowIfDisposed() const;

    Engine::AtomicFile::Writer writer_;
    std::int64_t written_ = 0;
    bool failed_ = false;
    bool disposed_ = false;
};

} // namespace Modules::Zellum::Io
