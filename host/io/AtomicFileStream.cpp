#include "host/io/AtomicFileStream.h"

#include "runtime/Errors.h"

#include <utility>

namespace Modules::Zellum::Io {

AtomicFileStream::AtomicFileStream(std::string path) : writer_(std::move(path)) {}

AtomicFileStream::~AtomicFileStream() {
    // Not disposed: the content is not committed (the writer removes its temporary file).
    writer_.Discard();
}

std::int64_t AtomicFileStream::Length() const {
    ThrowNotSupported();
}

std::int64_t AtomicFileStream::Position() const {
    ThrowIfDisposed();
    return written_;
}

void AtomicFileStream::SetPosition(std::int64_t /*position*/) {
    ThrowNotSupported();
}

std::int64_t AtomicFileStream::Seek(std::int64_t /*offset*/, SeekOrigin /*origin*/) {
    ThrowNotSupported();
}

void AtomicFileStream::SetLength(std::int64_t /*length*/) {
    ThrowNotSupported();
}

int AtomicFileStream::Read(std::span<std::uint8_t> /*buffer*/, int /*offset*/, int /*count*/) {
    ThrowNotSupported();
}

void AtomicFileStream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    ThrowIfDisposed();
    CheckRange(buffer.size(), offset, count);
    try {
        writer_.Write(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
    } catch (...) {
        // The writer discarded itself: nothing of this stream can reach the file any more.
        failed_ = true;
        throw;
    }
    written_ += count;
}

void AtomicFileStream::Flush() {
    ThrowIfDisposed();
}

void AtomicFileStream::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (failed_) {
        return;
    }
    writer_.Commit();
}

void AtomicFileStream::ThrowNotSupported() {
    throw Runtime::NotSupportedError("The stream writes a file whole and can only be written.");
}

void AtomicFileStream::ThrowIfDisposed() const {
    if (disposed_) {
        throw Runtime::ObjectDisposedError("AtomicFileStream");
    }
}

} // namespace Modules::Zellum::Io
