/*
 * Runs reads, writes, seeks and resizes against a growable in-memory stream that has one position
 * for both reading and writing. The calls in a test build on each other, so an expected value
 * depends on where the previous call left the position. The other two tests check that refused
 * calls leave the content as it was.
 */
#include "host/io/MemoryStream.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace Modules::Zellum::Io;
using Bytes = std::vector<std::uint8_t>;

TEST(MemoryStreamTest, ReadsWritesAndSeeksOverItsContent) {
    MemoryStream stream(Bytes{1, 2, 3});
    EXPECT_TRUE(stream.CanRead() && stream.CanWrite() && stream.CanSeek());
    Bytes buffer(5, 0);
    // Four bytes are wanted but three exist, so three are stored from index 1 and both ends of the
    // buffer stay 0.
    EXPECT_EQ(stream.Read(buffer, 1, 4), 3);
    EXPECT_EQ(buffer, (Bytes{0, 1, 2, 3, 0}));
    EXPECT_EQ(stream.Read(buffer, 0, 5), 0);
    EXPECT_EQ(stream.ReadByte(), -1);

    // Writing past the end grows the content; a gap reads as zeros.
    EXPECT_EQ(stream.Seek(2, SeekOrigin::End), 5);
    stream.WriteByte(9);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 3, 0, 0, 9}));
    // The write left the position at 6, and 6 - 5 = 1.
    EXPECT_EQ(stream.Seek(-5, SeekOrigin::Current), 1);
    stream.Write(Bytes{7, 8}, 0, 2);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 7, 8, 0, 0, 9}));
    // Position 3 lies in the gap, so this 0 is content, unlike the -1 that marks the end.
    EXPECT_EQ(stream.ReadByte(), 0);

    stream.SetLength(2);
    // The position was 4, beyond the new length, and is pulled back to 2.
    EXPECT_EQ(stream.Position(), 2);
    EXPECT_EQ(stream.Length(), 2);
    EXPECT_THROW(stream.Seek(-3, SeekOrigin::Current), Runtime::IoError);
    EXPECT_THROW(stream.SetPosition(-1), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(stream.SetLength(-1), Runtime::ArgumentOutOfRangeError);
}

TEST(MemoryStreamTest, BufferRangesAreChecked) {
    MemoryStream stream(Bytes{1, 2, 3});
    Bytes buffer(2);
    EXPECT_THROW(stream.Read(buffer, -1, 1), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(stream.Read(buffer, 0, -1), Runtime::ArgumentOutOfRangeError);
    // Index 1 plus 2 bytes needs 3, but the buffer holds 2.
    EXPECT_THROW(stream.Read(buffer, 1, 2), Runtime::ArgumentError);
    EXPECT_THROW(stream.Write(buffer, 3, 0), Runtime::ArgumentError);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 3}));
}

TEST(MemoryStreamTest, DisposedStreamRefusesEverythingButItsContent) {
    MemoryStream stream(Bytes{4});
    stream.Dispose();
    EXPECT_FALSE(stream.CanRead() || stream.CanWrite() || stream.CanSeek());
    try {
        stream.ReadByte();
        FAIL() << "a disposed stream was read";
    } catch (const Runtime::ObjectDisposedError& error) {
        EXPECT_EQ(error.ObjectName(), "MemoryStream");
    }
    EXPECT_THROW(stream.WriteByte(1), Runtime::ObjectDisposedError);
    EXPECT_THROW(stream.Flush(), Runtime::ObjectDisposedError);
    EXPECT_EQ(stream.ToArray(), (Bytes{4}));
}

} // namespace
