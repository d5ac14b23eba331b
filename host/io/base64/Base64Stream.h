#pragma once
// The streaming Base64 codec of the host framework (namespace Modules::Zellum::Io::Base64): Base64Writer encodes
// bytes into Base64 text written to another stream, Base64Reader decodes Base64 text read from another stream, and
// Base64Stream wraps either of them as a one-direction stream. They follow RFC 4648: the standard alphabet
// (Base64CharSet), "=" as the pad character, no line breaks.
//
//     auto text = std::make_shared<MemoryStream>();
//     Base64Stream encoder(text, Base64StreamMode::Encode);
//     encoder.Write(bytes, 0, count);
//     encoder.Dispose();                                    // the last group, padded
//
// Base64Stream(baseStream, mode): Encode makes a writer over the base stream, Decode a reader, neither disposing the
// base stream; another mode fails with NotImplementedError. CanRead is true in decode mode when the base stream can
// read, CanWrite in encode mode when it can write; CanSeek is false, and Length, Position, Seek and SetLength fail
// with NotSupportedError. Reading in encode mode or writing in decode mode fails with NotSupportedError
// "Base64Stream". Flush flushes the writer (encode mode), then the base stream. Dispose disposes the reader or
// writer, once; afterwards every operation fails with ObjectDisposedError("Base64Stream") and CanRead and CanWrite
// are false.
//
// Thread safety: none; one thread at a time.

#include "host/io/Stream.h"
#include "host/io/base64/Base64Reader.h"
#include "host/io/base64/Base64StreamMode.h"
#include "host/io/base64/Base64Writer.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Modules::Zellum::Io::Base64 {

class Base64Stream final : public Stream {
public:
    // ArgumentNullError("baseStream") for no stream.
    Base64Stream(std::shared_ptr<Stream> baseStream, Base64StreamMode mode);

    Base64StreamMode Mode() const noexcept { return mode_; }

    bool CanRead() const override;
    bool CanWrite() const override;
    bool CanSeek() const override { return false; }

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    int ReadByte() override;
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override;
    void WriteByte(std::uint8_t value) override;
    void Flush() override;
    void Dispose() override;

private:
    void ThrowIfDisposed() const;
    [[noreturn]] static void ThrowNoSeeking();
    Base64Reader& Reader();
    Base64Writer& Writer();

    std::shared_ptr<Stream> baseStream_;
    Base64StreamMode mode_;
    std::unique_ptr<Base64Reader> reader_;
    std::unique_ptr<Base64Writer> writer_;
    bool isDisposed_ = false;
};

} // namespace Modules::Zellum::Io::Base64
