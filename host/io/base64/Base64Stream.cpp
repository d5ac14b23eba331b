/*
 * Presents a Base64 encoder or decoder as an ordinary stream. The constructor creates just one of
 * the two according to the mode, and the other pointer stays null. Reads and writes pass through
 * Reader() or Writer(), which use that null pointer to reject the wrong direction. In encode mode
 * the stream must be disposed or flushed for a last group of one or two bytes to reach the base
 * stream.
 */
#include "host/io/base64/Base64Stream.h"

#include "runtime/Errors.h"

#include <utility>

namespace Modules::Zellum::Io::Base64 {

Base64Stream::Base64Stream(std::shared_ptr<Stream> baseStream, Base64StreamMode mode)
    : baseStream_(std::move(baseStream)), mode_(mode) {
    if (!baseStream_) {
        throw Runtime::ArgumentNullError("baseStream");
    }
    switch (mode_) {
    case Base64StreamMode::Encode:
        // The false leaves the base stream open when the codec is disposed, so the caller can
        // still read the encoded text or go on using it.
        writer_ = std::make_unique<Base64Writer>(baseStream_, false);
        break;
    case Base64StreamMode::Decode:
        reader_ = std::make_unique<Base64Reader>(baseStream_, false);
        break;
    default:
        throw Runtime::NotImplementedError("The Base64 stream mode is not implemented.");
    }
}

bool Base64Stream::CanRead() const {
    return !isDisposed_ && mode_ == Base64StreamMode::Decode && baseStream_->CanRead();
}

bool Base64Stream::CanWrite() const {
    return !isDisposed_ && mode_ == Base64StreamMode::Encode && baseStream_->CanWrite();
}

std::int64_t Base64Stream::Length() const {
    ThrowNoSeeking();
}

std::int64_t Base64Stream::Position() const {
    ThrowNoSeeking();
}

void Base64Stream::SetPosition(std::int64_t /*position*/) {
    ThrowNoSeeking();
}

std::int64_t Base64Stream::Seek(std::int64_t /*offset*/, SeekOrigin /*origin*/) {
    ThrowNoSeeking();
}

void Base64Stream::SetLength(std::int64_t /*length*/) {
    ThrowNoSeeking();
}

int Base64Stream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    return Reader().Read(buffer, offset, count);
}

int Base64Stream::ReadByte() {
    return Reader().ReadByte();
}

void Base64Stream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    Writer().Write(buffer, offset, count);
}

void Base64Stream::WriteByte(std::uint8_t value) {
    Writer().Write(value);
}

// Flushing in the middle of a group writes it padded. Further bytes then need a seekable base
// stream, because the writer must go back and replace that group.
void Base64Stream::Flush() {
    ThrowIfDisposed();
    if (writer_) {
        writer_->Flush();
    }
    baseStream_->Flush();
}

// Disposing the writer emits its pending group, so the base stream must still be open here.
void Base64Stream::Dispose() {
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    if (writer_) {
        writer_->Dispose();
    }
    if (reader_) {
        reader_->Dispose();
    }
}

void Base64Stream::ThrowIfDisposed() const {
    if (isDisposed_) {
        throw Runtime::ObjectDisposedError("Base64Stream");
    }
}

void Base64Stream::ThrowNoSeeking() {
    throw Runtime::NotSupportedError("Stream does not support seeking.");
}

// The disposed check comes first, so a closed stream reports ObjectDisposedError under this
// class's name, whichever direction was asked for.
Base64Reader& Base64Stream::Reader() {
    ThrowIfDisposed();
    if (!reader_) {
        throw Runtime::NotSupportedError("Base64Stream");
    }
    return *reader_;
}

Base64Writer& Base64Stream::Writer() {
    ThrowIfDisposed();
    if (!writer_) {
        throw Runtime::NotSupportedError("Base64Stream");
    }
    return *writer_;
}

} // namespace Modules::Zellum::Io::Base64
