/*
 * Exercises a Base64 writer, a reader and a stream that does one of the two directions, all
 * working over another Stream. The helpers push data through in small chunks, so that groups of
 * three bytes and four characters are split at different points, and a flush may leave a padded
 * group that later bytes must complete in place. ForwardOnlyStream serves as a base stream on
 * which going back is impossible. Besides text and bytes, the tests check the base stream's
 * position, because that is where its owner writes next.
 */
#include "host/io/base64/Base64Stream.h"

#include "host/io/EndOfStreamError.h"
#include "host/io/MemoryStream.h"
#include "host/io/base64/Base64Reader.h"
#include "host/io/base64/Base64Writer.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Modules::Zellum::Io;
using namespace Modules::Zellum::Io::Base64;

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A memory stream that cannot seek, as a pipe or a socket.
class ForwardOnlyStream final : public Stream {
public:
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return false; }
    // The members that need seeking throw, so a writer or reader that relied on them would fail
    // the test instead of passing unnoticed.
    std::int64_t Length() const override { throw Runtime::NotSupportedError("Length"); }
    std::int64_t Position() const override { throw Runtime::NotSupportedError("Position"); }
    void SetPosition(std::int64_t /*position*/) override { throw Runtime::NotSupportedError("Position"); }
    std::int64_t Seek(std::int64_t /*offset*/, SeekOrigin /*origin*/) override {
        throw Runtime::NotSupportedError("Seek");
    }
    void SetLength(std::int64_t /*length*/) override { throw Runtime::NotSupportedError("SetLength"); }
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override {
        return inner.Read(buffer, offset, count);
    }
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override {
        inner.Write(buffer, offset, count);
    }
    // Counts the calls and does not forward them, which lets a test see that a flush arrived.
    void Flush() override { ++flushes; }
    void Dispose() override { inner.Dispose(); }

    // Public so that tests can look at the bytes written, which the stream itself cannot go back
    // to.
    MemoryStream inner;
    int flushes = 0;
};

// The text of `data` written in chunks of `chunk` bytes, each chunk followed by a Flush, then Dispose.
std::string EncodeInChunks(const Bytes& data, int chunk) {
    // Shared with the writer, so the text can still be read after the writer is disposed.
    auto output = std::make_shared<MemoryStream>();
    Base64Writer writer(output);
    for (std::size_t at = 0; at < data.size(); at += static_cast<std::size_t>(chunk)) {
        // The last chunk may be shorter: 5 bytes in chunks of 2 are written as 2, 2 and 1.
        const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(chunk), data.size() - at));
        writer.Write(data, static_cast<int>(at), count);
        // Flushing inside a group forces padding out, which the next chunk has to replace. In
        // chunks of 1, "foo" passes through "Zg==" and "Zm8=" before it becomes "Zm9v".
        writer.Flush();
    }
    writer.Dispose();
    EXPECT_EQ(output->Position(), output->Length()) << "the position must stand after the text";
    return TextOf(output->ToArray());
}

// The bytes of `text` read in chunks of `chunk` bytes.
Bytes DecodeInChunks(const std::string& text, int chunk) {
    Base64Reader reader(std::make_shared<MemoryStream>(BytesOf(text)));
    Bytes decoded;
    // One spare byte on each side, so that Read is tried with an offset other than 0.
    Bytes buffer(static_cast<std::size_t>(chunk) + 2);
    for (;;) {
        const int stored = reader.Read(buffer, 1, chunk);
        decoded.insert(decoded.end(), buffer.begin() + 1, buffer.begin() + 1 + stored);
        // A short read is taken as the end of the text. When the data is an exact multiple of the
        // chunk, one more read returns 0: "foobar" in chunks of 3 gives 3, 3 and 0.
        if (stored < chunk) {
            break;
        }
    }
    // Asking again after the end must report the end once more, not an error.
    EXPECT_EQ(reader.ReadByte(), -1);
    return decoded;
}

struct Vector {
    std::string data;
    std::string text;
};

// RFC 4648, section 10.
const std::vector<Vector> rfcVectors = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64StreamTest, RfcVectorsInBothDirectionsInEveryChunkSize) {
    for (const auto& vector : rfcVectors) {
        // Sizes 1 to 7 fall below, on and across the group of three, and 7 exceeds the longest
        // vector, so the whole text is also handled in one call.
        for (int chunk = 1; chunk <= 7; ++chunk) {
            EXPECT_EQ(EncodeInChunks(BytesOf(vector.data), chunk), vector.text) << vector.data << " / " << chunk;
            EXPECT_EQ(TextOf(DecodeInChunks(vector.text, chunk)), vector.data) << vector.text << " / " << chunk;
        }
    }
}

// Every byte value, every length of a last group, every chunk size: the flushed and the unflushed text agree and
// decode back.
TEST(Base64StreamTest, EveryByteRoundTripsWhateverTheFlushes) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Runs from 255 down to 0, so that all byte values occur, including those above 127.
        all[i] = static_cast<std::uint8_t>(255 - i);
    }
    // 255 is 85 full groups of three; 254 leaves two bytes in the last group and 256 leaves one,
    // so the three ways of ending are covered.
    for (std::size_t length : {254U, 255U, 256U}) {
        const Bytes data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        // With a chunk as long as the data there is one write, so no partial group is flushed and
        // completed later. This is the text that the chunked runs must match.
        const std::string whole = EncodeInChunks(data, static_cast<int>(length));
        // Each started group of three bytes takes four characters: 254 and 255 bytes give 85 * 4 =
        // 340, and 256 bytes give 86 * 4 = 344.
        EXPECT_EQ(whole.size(), (length + 2) / 3 * 4);
        for (int chunk = 1; chunk <= 7; ++chunk) {
            EXPECT_EQ(EncodeInChunks(data, chunk), whole) << length << " / " << chunk;
            EXPECT_EQ(DecodeInChunks(whole, chunk), data) << length << " / " << chunk;
        }
    }
}

struct MalformedCase {
    std::string text;
    // The bytes delivered before the error.
    std::string before;
    std::string kind;
    std::string message;
};

TEST(Base64StreamTest, MalformedTextFailsClearly) {
    const std::string padding = "Non-valid padding in base64";
    const std::string character = "Non-valid character in base64";
    const std::string end = "Unexpected end of stream.";
    // A faulty group delivers none of its bytes, but the groups before it do: "QUJD=QUJD" yields
    // "ABC" and then fails. Any character after a padded group is a padding error, even if it
    // would start a valid group, as in "QQ==QQ==". Text that stops inside a group is reported as
    // an unexpected end.
    const std::vector<MalformedCase> cases = {
        {"====", "", "FormatError", padding},         {"A===", "", "FormatError", padding},
        {"=AAA", "", "FormatError", padding},         {"QQ=A", "", "FormatError", padding},
        {"QUJD=QUJD", "ABC", "FormatError", padding}, {"QQ==QQ==", "A", "FormatError", padding},
        {"QUI=QQ", "AB", "FormatError", padding},     {"QQ===", "A", "FormatError", padding},
        {"QUJD\n", "ABC", "FormatError", character},  {"QU I", "", "FormatError", character},
        {"QUJ-", "", "FormatError", character},       {"QUJ\xff", "", "FormatError", character},
        {"QUI", "", "EndOfStreamError", end},         {"QUJDQ", "ABC", "EndOfStreamError", end},
        {"QUJDQQ=", "ABC", "EndOfStreamError", end},
    };
    for (const auto& c : cases) {
        Base64Reader reader(std::make_shared<MemoryStream>(BytesOf(c.text)));
        std::string delivered;
        try {
            // Reading single bytes keeps what was delivered before the error. A normal end would
            // return -1, leave the loop and reach the failure below.
            for (int value = reader.ReadByte(); value >= 0; value = reader.ReadByte()) {
                delivered.push_back(static_cast<char>(value));
            }
            ADD_FAILURE() << "'" << c.text << "' decoded";
        } catch (const Runtime::Error& error) {
            EXPECT_EQ(error.KindName(), c.kind) << c.text;
            EXPECT_EQ(error.Message(), c.message) << c.text;
        }
        // Stands after the catch, so the delivered bytes are compared whether or not an error
        // came.
        EXPECT_EQ(delivered, c.before) << c.text;
    }
}

TEST(Base64StreamTest, PaddedGroupGivesItsBytesThenTheEnd) {
    Base64Reader reader(std::make_shared<MemoryStream>(BytesOf("QUI=")));
    EXPECT_EQ(reader.ReadByte(), 'A');
    EXPECT_EQ(reader.ReadByte(), 'B');
    EXPECT_EQ(reader.ReadByte(), -1);
    // The end can be asked for repeatedly once the padded group has been used up.
    EXPECT_EQ(reader.ReadByte(), -1);
    Base64Reader empty(std::make_shared<MemoryStream>());
    EXPECT_EQ(empty.ReadByte(), -1);
}

// A flushed partial group is replaced by the completed one, and the base stream's position always stands after
// the text, so what the owner writes after it is not overwritten.
TEST(Base64StreamTest, FlushedGroupIsCompletedInPlaceAndThePositionStaysAfterTheText) {
    auto output = std::make_shared<MemoryStream>();
    Base64Writer writer(output);
    writer.Write('A');
    writer.Flush();
    EXPECT_EQ(TextOf(output->ToArray()), "QQ==");
    EXPECT_EQ(output->Position(), 4);
    // Belongs to the same group as the flushed 'A', so "QQ==" has to be overwritten by "QUI=" and
    // not followed by it; the length stays 4.
    writer.Write('B');
    writer.Dispose();
    EXPECT_EQ(TextOf(output->ToArray()), "QUI=");
    EXPECT_EQ(output->Position(), 4);
    // The writer did not dispose the stream, and its position is 4, so the owner's byte lands
    // right behind the text.
    output->WriteByte('!');
    EXPECT_EQ(TextOf(output->ToArray()), "QUI=!");

    // Text before the writer's stays; an empty encoding writes nothing.
    auto prefixed = std::make_shared<MemoryStream>(BytesOf("x:"));
    // A stream made from bytes starts at position 0; without this seek the writer would write over
    // "x:".
    prefixed->Seek(0, SeekOrigin::End);
    Base64Writer nothing(prefixed);
    nothing.Flush();
    nothing.Dispose();
    EXPECT_EQ(TextOf(prefixed->ToArray()), "x:");
    Base64Writer some(prefixed);
    some.Write('A');
    some.Flush();
    // The flush left "QQ==" behind the prefix. B and C complete that group to "QUJD", and D starts
    // a new one that Dispose pads to "RA==".
    some.Write(BytesOf("BCD"), 0, 3);
    some.Dispose();
    EXPECT_EQ(TextOf(prefixed->ToArray()), "x:QUJDRA==");
}

TEST(Base64StreamTest, PartialGroupOnAStreamThatCannotSeek) {
    auto plain = std::make_shared<ForwardOnlyStream>();
    Base64Writer whole(plain);
    whole.Write(BytesOf("ABCD"), 0, 4);
    whole.Flush();
    // The flush has already written the padded "RA==" and no byte came after it, so Dispose has
    // nothing to complete and needs no seek.
    whole.Dispose();
    EXPECT_EQ(TextOf(plain->inner.ToArray()), "QUJDRA==");

    // Completing a flushed partial group would need to go back over it: refused, nothing written twice.
    auto pipe = std::make_shared<ForwardOnlyStream>();
    Base64Writer writer(pipe);
    writer.Write('A');
    writer.Flush();
    // The refusal comes at the write that would extend the flushed group, not later in Dispose.
    EXPECT_THROW(writer.Write('B'), Runtime::NotSupportedError);
    EXPECT_EQ(TextOf(pipe->inner.ToArray()), "QQ==");
}

TEST(Base64StreamTest, WriterAndReaderDisposeOnceAndTheirBaseStreamOnlyWhenAsked) {
    auto kept = std::make_shared<MemoryStream>();
    Base64Writer writer(kept);
    writer.Write('f');
    writer.Dispose();
    // A second Dispose must not write the last group again; the length stays at 4.
    writer.Dispose();
    EXPECT_EQ(kept->Length(), 4);
    EXPECT_THROW(writer.Write('o'), Runtime::ObjectDisposedError);

    auto owned = std::make_shared<MemoryStream>();
    // Passing true makes the writer dispose the base stream along with itself.
    Base64Writer owner(owned, true);
    owner.Write('f');
    owner.Dispose();
    EXPECT_THROW(owned->Length(), Runtime::ObjectDisposedError);
    // A disposed MemoryStream still gives out its content. The padded last group is there, so the
    // writer finished the text before it disposed the stream.
    EXPECT_EQ(TextOf(owned->ToArray()), "Zg==");

    auto input = std::make_shared<MemoryStream>(BytesOf("Zg=="));
    Base64Reader reader(input, true);
    reader.Dispose();
    reader.Dispose();
    EXPECT_THROW(input->Length(), Runtime::ObjectDisposedError);
    // The reader refuses by itself after Dispose and does not report an end of text.
    EXPECT_THROW(reader.ReadByte(), Runtime::ObjectDisposedError);
    EXPECT_THROW(Base64Reader(nullptr), Runtime::ArgumentNullError);
    EXPECT_THROW(Base64Writer(nullptr), Runtime::ArgumentNullError);
}

TEST(Base64StreamTest, StreamOfEachModeDoesOnlyItsDirection) {
    auto text = std::make_shared<MemoryStream>();
    Base64Stream encoder(text, Base64StreamMode::Encode);
    EXPECT_TRUE(encoder.CanWrite());
    EXPECT_FALSE(encoder.CanRead());
    EXPECT_FALSE(encoder.CanSeek());
    encoder.Write(BytesOf("fooba"), 0, 5);
    // Five bytes end in a group of two, written as "YmE=". The 'r' below completes it, and Dispose
    // leaves "YmFy" in its place.
    encoder.Flush();
    EXPECT_EQ(TextOf(text->ToArray()), "Zm9vYmE=");
    encoder.WriteByte('r');
    try {
        // Tried while a group is still open: the wrong direction must fail without disturbing the
        // pending 'r'.
        encoder.ReadByte();
        ADD_FAILURE() << "an encoder read";
    } catch (const Runtime::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "Base64Stream");
    }
    encoder.Dispose();
    encoder.Dispose();
    EXPECT_EQ(TextOf(text->ToArray()), "Zm9vYmFy");
    EXPECT_FALSE(encoder.CanWrite());
    EXPECT_THROW(encoder.WriteByte('x'), Runtime::ObjectDisposedError);
    EXPECT_EQ(text->Length(), 8) << "the base stream stays open";

    // The encoder left the position behind its text at 8, so the decoder would find nothing
    // without going back.
    text->SetPosition(0);
    Base64Stream decoder(text, Base64StreamMode::Decode);
    EXPECT_TRUE(decoder.CanRead());
    EXPECT_FALSE(decoder.CanWrite());
    Bytes buffer(6);
    EXPECT_EQ(decoder.Read(buffer, 0, 6), 6);
    EXPECT_EQ(TextOf(buffer), "foobar");
    EXPECT_EQ(decoder.ReadByte(), -1);
    EXPECT_THROW(decoder.WriteByte('x'), Runtime::NotSupportedError);
    // 4 + 3 exceeds the buffer's 6 bytes. The range is checked even though the text has already
    // been read to its end.
    EXPECT_THROW(decoder.Read(buffer, 4, 3), Runtime::ArgumentError);

    // The base stream here can seek, so these refusals come from the Base64 stream itself.
    // Wrapping the calls as functions lets one loop check them.
    const std::vector<std::function<void()>> seeking = {
        [&] { (void)decoder.Length(); }, [&] { (void)decoder.Position(); },
        [&] { decoder.SetPosition(0); }, [&] { decoder.Seek(0, SeekOrigin::Begin); },
        [&] { decoder.SetLength(0); },
    };
    for (const auto& operation : seeking) {
        EXPECT_THROW(operation(), Runtime::NotSupportedError);
    }

    // Flushing a decoder flushes only its base stream.
    auto pipe = std::make_shared<ForwardOnlyStream>();
    Base64Stream pipeDecoder(pipe, Base64StreamMode::Decode);
    pipeDecoder.Flush();
    EXPECT_EQ(pipe->flushes, 1);
    // The cast makes a mode that the stream does not implement; the constructor refuses it, so no
    // stream without a direction can exist.
    EXPECT_THROW(Base64Stream(text, static_cast<Base64StreamMode>(2)), Runtime::NotImplementedError);
}

} // namespace
