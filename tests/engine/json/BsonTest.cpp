/*
 * Checks the BSON reader and writer against documents spelled out byte by byte, then against each
 * other. Accepted documents are compared as trees or as JSON text, refused ones by the exact
 * FormatError text with the member path in front. Most byte strings carry their own lengths, so
 * editing one means recounting the length of the document and of whatever encloses the edit. The
 * serializer joins in for byte vectors, which take a different form in BSON than in JSON text.
 */
#include "engine/json/Bson.h"

#include "engine/json/JsonReader.h"
#include "engine/json/JsonSerializer.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Json::Bson;
using Engine::Json::JsonLimits;
using Engine::Json::JsonReader;
using Engine::Json::JsonValue;

// Takes a string_view so that embedded NUL bytes count, and the callers' sv literals keep them. A
// char such as '\xff' converts modulo 256, so it becomes 255 even where char is signed.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Turns the outcome into one string, so accepted and refused input can be compared the same way.
// Exceptions of other types pass through and fail the test.
std::string ReadError(const std::vector<std::uint8_t>& bytes, const JsonLimits& limits = {}) {
    try {
        Bson::Read(bytes, limits);
    } catch (const Runtime::FormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(BsonTest, DocumentsMatchTheStandardBytes) {
    using namespace std::string_view_literals;
    // The length 0x16 is 22 and counts itself: 4 for the length, 1 for the type, 6 for "hello"
    // with its NUL, 4 for the string length, 6 for "world" with its NUL and 1 for the terminator.
    const auto hello = Bytes("\x16\x00\x00\x00\x02hello\x00\x06\x00\x00\x00world\x00\x00"sv);
    EXPECT_EQ(Bson::Write(JsonReader::Parse(R"({"hello":"world"})")), hello);
    EXPECT_EQ(Bson::Read(hello).ToString(), R"({"hello":"world"})");

    // A BSON array is a document whose names are "0", "1", "2" (bytes 0x30 to 0x32), here 0x26 or
    // 38 bytes inside 49. The literal is split before "BSON" because a hex escape takes every hex
    // digit after it: "\x04B" would be one character.
    const auto awesome = Bytes("\x31\x00\x00\x00\x04"
                               "BSON\x00\x26\x00\x00\x00\x02\x30\x00\x08\x00\x00\x00"
                               "awesome\x00\x01\x31\x00\x33\x33\x33\x33\x33\x33\x14\x40\x10\x32\x00\xc2\x07\x00\x00"
                               "\x00\x00"sv);
    EXPECT_EQ(Bson::Write(JsonReader::Parse(R"({"BSON":["awesome",5.05,1986]})")), awesome);
    EXPECT_EQ(Bson::Read(awesome).ToString(), R"({"BSON":["awesome",5.05,1986]})");
}

TEST(BsonTest, EveryKindRoundTrips) {
    // The wide number lies outside 32 bits, so it needs BSON's 64-bit integer. The text holds a
    // NUL, which a string value can carry because its length is stored.
    JsonValue document = JsonReader::Parse(
        R"({"null":null,"t":true,"f":false,"small":-5,"wide":-9000000000,"real":0.25,"text":"é\u0000x",)"
        R"("list":[[],{}],"nested":{"a":{"b":[1]}}})");
    // JSON text has no NaN literal, so it is set on the tree. It is checked and removed before the
    // comparison because NaN does not equal itself.
    document["nan"] = std::numeric_limits<double>::quiet_NaN();
    const JsonValue back = Bson::Read(Bson::Write(document));
    EXPECT_TRUE(std::isnan(back.Find("nan")->AsDouble()));
    document.Remove("nan");
    JsonValue rest = back;
    rest.Remove("nan");
    EXPECT_EQ(rest, document);
    EXPECT_EQ(rest.Find("wide")->AsInt64(), -9000000000);
}

// Binary data as BSON lays it out: length, subtype, bytes. Every subtype reads as its bytes; the writer uses the
// generic subtype 0x00; the deprecated subtype 0x02 carries the length once more inside its bytes.
TEST(BsonTest, BinaryDataMatchesTheStandardBytes) {
    using namespace std::string_view_literals;
    const auto generic = Bytes("\x10\x00\x00\x00\x05"
                               "b\x00\x03\x00\x00\x00\x00\x01\x02\xff\x00"sv);
    JsonValue document = JsonValue::MakeObject();
    document.Set("b", JsonValue::MakeBinary({1, 2, 255}));
    EXPECT_EQ(Bson::Write(document), generic);
    EXPECT_EQ(Bson::Read(generic), document);
    // JSON text has no binary kind: the bytes are written as their Base64 text.
    EXPECT_EQ(document.ToString(), R"({"b":"AQL/"})");

    const auto userDefined = Bytes("\x0e\x00\x00\x00\x05"
                                   "b\x00\x01\x00\x00\x00\x80\x07\x00"sv);
    EXPECT_EQ(Bson::Read(userDefined).Find("b")->AsBinary(), JsonValue::Bytes({7}));
    // The outer length 6 covers the 4 bytes of the inner length and the 2 data bytes; only 8 and 9
    // come back.
    const auto oldBinary = Bytes("\x13\x00\x00\x00\x05"
                                 "b\x00\x06\x00\x00\x00\x02\x02\x00\x00\x00\x08\x09\x00"sv);
    EXPECT_EQ(Bson::Read(oldBinary).Find("b")->AsBinary(), JsonValue::Bytes({8, 9}));
    const auto empty = Bytes("\x0d\x00\x00\x00\x05"
                             "b\x00\x00\x00\x00\x00\x00\x00"sv);
    EXPECT_TRUE(Bson::Read(empty).Find("b")->AsBinary().empty());

    struct Row {
        std::string_view bytes;
        std::string error;
    };
    // The first row claims 3 bytes where one and the terminator remain; the second claims
    // 0xffffffff, which is -1 as a signed length. In the third the outer 5 leaves 1 byte after the
    // inner length, which says 2. In the fourth the outer 3 is too small to hold the 4-byte inner
    // length.
    const std::vector<Row> rows = {
        {"\x0e\x00\x00\x00\x05"
         "b\x00\x03\x00\x00\x00\x00\x07\x00"sv,
         "b: invalid BSON: a binary value's length does not match the data"},
        {"\x0e\x00\x00\x00\x05"
         "b\x00\xff\xff\xff\xff\x00\x07\x00"sv,
         "b: invalid BSON: a binary value's length does not match the data"},
        {"\x12\x00\x00\x00\x05"
         "b\x00\x05\x00\x00\x00\x02\x02\x00\x00\x00\x08\x00"sv,
         "b: invalid BSON: an old binary value's inner length does not match its length"},
        {"\x10\x00\x00\x00\x05"
         "b\x00\x03\x00\x00\x00\x02\x01\x02\x03\x00"sv,
         "b: invalid BSON: an old binary value has no inner length"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadError(Bytes(row.bytes)), row.error) << row.error;
    }
}

struct Blob {
    std::vector<std::byte> data;
    BRINDLE_FIELDS(Blob, BRINDLE_FIELD(data))
};

// A std::vector<std::byte> field is binary data in BSON and its Base64 text in JSON text; reading takes either.
TEST(BsonTest, ByteVectorsAreBinaryData) {
    const Engine::Json::JsonSerializer serializer;
    // The bytes 00 7f ff are the six-bit groups 0, 7, 63 and 63, hence "AH//" in the JSON text
    // below.
    const Blob blob{{std::byte{0}, std::byte{0x7f}, std::byte{0xff}}};
    const auto bytes = serializer.SerializeBson(blob);
    EXPECT_TRUE(Bson::Read(bytes).Find("data")->IsBinary());
    EXPECT_EQ(serializer.DeserializeBson<Blob>(bytes).data, blob.data);
    EXPECT_EQ(serializer.Serialize(blob), R"({"data":"AH//"})");
    EXPECT_EQ(serializer.Deserialize<Blob>(R"({"data":"AH//"})").data, blob.data);
    try {
        serializer.Deserialize<Blob>(R"({"data":[1,2]})");
        ADD_FAILURE() << "an array of numbers read as binary data";
    } catch (const Runtime::FormatError& error) {
        EXPECT_EQ(error.Message(), "data: expected binary data or its Base64 text, found an array");
    }
}

TEST(BsonTest, WhatBsonCannotHoldIsRefused) {
    struct Row {
        JsonValue value;
        std::string error;
    };
    JsonValue unsignedValue;
    // Indexing a null value makes it an object, so this builds both levels. The number is above
    // 9223372036854775807, the largest signed 64-bit integer.
    unsignedValue["big"]["n"] = std::numeric_limits<std::uint64_t>::max();
    JsonValue nulName;
    // The length 3 is passed because a plain C string would end at the NUL and leave the name "a".
    // The expected error is built the same way.
    nulName[std::string("a\0b", 3)] = 1;
    const std::vector<Row> rows = {
        {JsonValue(1), "a BSON document holds an object, not an integer"},
        {unsignedValue, "big.n: the integer 18446744073709551615 does not fit BSON's 64-bit integer"},
        {nulName, std::string("a\0b", 3) + ": a BSON member name cannot hold a NUL character"},
    };
    for (const Row& row : rows) {
        try {
            Bson::Write(row.value);
            ADD_FAILURE() << row.error;
        } catch (const Runtime::FormatError& error) {
            EXPECT_EQ(error.Message(), row.error);
        }
    }
}

TEST(BsonTest, MalformedDocumentsAreRefusedWithThePlace) {
    using namespace std::string_view_literals;
    struct Row {
        std::string_view bytes;
        std::string error;
    };
    // An empty document takes 5 bytes, its length and a terminator, so a length of 4 is refused
    // although the data has 5 bytes. In the row that ends early, the terminator after the integer
    // is byte 12 of a stated 13. Errors inside a member start with its name, but an unreadable
    // name cannot be quoted, so that row has no path.
    const std::vector<Row> rows = {
        {""sv, "invalid BSON: the data ends inside a value"},
        {"\x05\x00\x00\x00"sv, "invalid BSON: a document's length does not match the data"},
        {"\x04\x00\x00\x00\x00"sv, "invalid BSON: a document's length does not match the data"},
        {"\x05\x00\x00\x00\x00\x00"sv, "invalid BSON: bytes follow the document"},
        {"\x0d\x00\x00\x00\x10"
         "a\x00\x01\x00\x00\x00\x00\x00"sv,
         "invalid BSON: a document ends before its length says"},
        {"\x0d\x00\x00\x00\x02"
         "a\x00\x02\x00\x00\x00xx\x00"sv,
         "a: invalid BSON: a string does not end in NUL"},
        {"\x0e\x00\x00\x00\x02"
         "a\x00\x02\x00\x00\x00\xff\x00\x00"sv,
         "a: invalid BSON: a string is not valid UTF-8"},
        {"\x0e\x00\x00\x00\x02"
         "a\x00\x09\x00\x00\x00x\x00\x00"sv,
         "a: invalid BSON: a string's length does not match the data"},
        {"\x09\x00\x00\x00\x08"
         "a\x00\x02\x00"sv,
         "a: invalid BSON: a boolean is neither 0 nor 1"},
        {"\x10\x00\x00\x00\x07"
         "a\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x00"sv,
         "a: invalid BSON: the element type 0x07 is not supported"},
        {"\x08\x00\x00\x00\x10"
         "a\x00\x01"sv,
         "a: invalid BSON: the data ends inside a value"},
        {"\x07\x00\x00\x00\x0a\xff\x00\x00"sv, "invalid BSON: a member name is not valid UTF-8"},
        {"\x15\x00\x00\x00\x04"
         "l\x00\x0d\x00\x00\x00\x10"
         "0\x00\x01\x00\x00\x00\x00\x00\x00"sv,
         "l: invalid BSON: a document ends before its length says"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadError(Bytes(row.bytes)), row.error) << row.error;
    }

    // Nesting beyond the limit stops the reader before its stack does.
    std::vector<std::uint8_t> deep;
    const int depth = 200;
    for (int i = 0; i < depth; ++i) {
        // The innermost document takes 5 bytes and each one around it adds 8: 4 for its length, 3
        // for the element header and 1 for its terminator. The outermost is 5 + 199 * 8 = 1597, or
        // 0x063D, so two length bytes are enough and the upper two stay zero.
        const int length = 5 + (depth - 1 - i) * 8;
        deep.insert(deep.end(),
                    {static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8), 0, 0});
        // The innermost document has no child, so it gets no element header.
        if (i + 1 < depth) {
            deep.insert(deep.end(), {0x03, 'a', 0x00});
        }
    }
    // All the terminators come together at the end, one for each document opened above.
    deep.insert(deep.end(), static_cast<std::size_t>(depth), 0x00);
    // Searches for the message instead of comparing the whole text, since a member path may stand
    // in front of it.
    EXPECT_NE(ReadError(deep).find("invalid BSON: documents nest deeper than 128"), std::string::npos);
    JsonLimits roomy;
    roomy.maxDepth = 300;
    // The same bytes read under a higher limit, which shows that depth alone caused the refusal.
    EXPECT_EQ(ReadError(deep, roomy), "no error");
}

} // namespace
