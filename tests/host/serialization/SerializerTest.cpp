// The host's JSON text and BSON serializers: the standard formats (byte layouts written
// out by hand, and a standard BSON reader, libbson, reading our documents and writing documents we read), both
// serializer forms, and the settings' rules (replace, never merge).

#include "tests/host/storage/StorageTestModels.h"

#include "engine/json/Base64.h"
#include "engine/json/Bson.h"
#include "host/io/MemoryStream.h"
#include "host/serialization/BsonSerializer.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/serialization/SerializableTypes.h"
#include "runtime/Errors.h"

#include <bson/bson.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace HostTests {

// Checks the JSON text and BSON serializers from both sides: what they write is compared with text
// and bytes spelled out by hand or parsed by libbson, and what they read comes from their own
// output, from libbson or from broken input. SetUp registers Profile and Small before each test,
// and the tests then share the fixture's json and bson members. Small has just two fields with
// fixed defaults, so its whole encoding can be written out in a test. Unlisted is left out of the
// registration to show the refusal.
class Small final : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Small)
    int n = 1;
    std::string s = "a";
    // The expected JSON and BSON list n before s, as here; swapping the two breaks the exact
    // comparisons below.
    BRINDLE_FIELDS(Small, BRINDLE_FIELD(n), BRINDLE_FIELD(s))
};
BRINDLE_TYPE(Small, "HostTests", "Small", Bases<Modules::Zellum::Storage::DataModel>);

// Never registered with SerializableTypes.
class Unlisted final : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Unlisted)
    BRINDLE_FIELDS(Unlisted)
};
// Gives the class its runtime name, which the refusal message quotes as 'HostTests.Unlisted'.
// Having this name is not enough to be serialized; that takes SerializableTypes::Register.
BRINDLE_TYPE(Unlisted, "HostTests", "Unlisted", Bases<Modules::Zellum::Storage::DataModel>);

namespace {

using Modules::Zellum::Io::MemoryStream;
using Modules::Zellum::Serialization::BsonSerializer;
using Modules::Zellum::Serialization::JsonTextSerializer;
using Modules::Zellum::Serialization::SerializableTypes;
using Bytes = std::vector<std::uint8_t>;

class SerializerTest : public ::testing::Test {
protected:
    // Runs before each test, so the same types are registered again and again in one process;
    // Register has to accept that.
    void SetUp() override {
        SerializableTypes::Register<Profile>();
        SerializableTypes::Register<Small>();
    }

    // Deserialize hands back a plain Runtime::Object. A null result or one of another type is
    // recorded as a failure here, at the cast, before a test looks at the fields.
    template <class T> static std::shared_ptr<T> As(const std::shared_ptr<Runtime::Object>& object) {
        auto typed = std::dynamic_pointer_cast<T>(object);
        EXPECT_NE(typed, nullptr);
        return typed;
    }

    JsonTextSerializer json;
    BsonSerializer bson;
};

// Pins the exact text: members in field order, an empty nickname written as null instead of being
// left out, whole floats with ".0", and bytes as Base64 (00 FE becomes "AP4="). The coins value,
// 9000000000, does not fit in 32 bits, so it also shows that 64-bit numbers survive.
TEST_F(SerializerTest, JsonTextIsTheRecordsMembersWithoutTheSourceLink) {
    Profile profile = Changed(3);
    profile.nickname.reset();
    EXPECT_EQ(json.Serialize(profile),
              R"({"level":3,"coins":9000000000,"speed":2.25,"premium":true,"name":"grinder","scores":[3],)"
              R"("nickname":null,"blob":"AP4=","tint":{"r":0.25,"g":0.5,"b":0.75,"a":1.0},)"
              R"("item":{"name":"bark","count":2},"items":[{"name":"bat","count":1}]})");
    const auto back = As<Profile>(json.Deserialize(json.Serialize(profile), Runtime::TypeOf<Profile>()));
    EXPECT_TRUE(SameStored(*back, profile));
}

TEST_F(SerializerTest, StreamFormsWriteUtf8AndCloseTheirStreams) {
    MemoryStream written;
    json.Serialize(written, Small());
    EXPECT_FALSE(written.CanWrite()) << "closed after writing";
    EXPECT_EQ(std::string(written.ToArray().begin(), written.ToArray().end()), R"({"n":1,"s":"a"})");

    // A byte-order mark is honoured.
    const std::string text = "\xEF\xBB\xBF{\"n\":5,\"s\":\"\xC3\xA9\"}";
    // The three bytes EF BB BF must be skipped before parsing. The two-byte character C3 A9 after
    // them must arrive unchanged, since strings hold UTF-8.
    MemoryStream withMark(Bytes(text.begin(), text.end()));
    const auto read = As<Small>(json.Deserialize(withMark, Runtime::TypeOf<Small>()));
    EXPECT_EQ(read->n, 5);
    EXPECT_EQ(read->s, "\xC3\xA9");
    EXPECT_FALSE(withMark.CanRead()) << "closed after reading";

    MemoryStream document;
    bson.Serialize(document, Small());
    EXPECT_FALSE(document.CanWrite());
    // The bytes are taken from a stream that is already closed; closing ends reading and writing
    // but keeps the contents.
    MemoryStream reread(document.ToArray());
    EXPECT_EQ(As<Small>(bson.Deserialize(reread, Runtime::TypeOf<Small>()))->n, 1);
}

// The sv suffix keeps the NUL bytes that a plain C string would end at. The literal is split
// before "a" because \x00a would be read as one hex escape with the value 0x0A.
TEST_F(SerializerTest, BsonMatchesTheStandardByteLayout) {
    using namespace std::string_view_literals;
    // {"n": int32 1, "s": "a"}: length, then 0x10 "n" 1, then 0x02 "s" with the string's length and NUL, then NUL.
    const auto expected = "\x15\x00\x00\x00"
                          "\x10n\x00\x01\x00\x00\x00"
                          "\x02s\x00\x02\x00\x00\x00"
                          "a\x00"
                          "\x00"sv;
    // The length counts itself and the final NUL: 4 + 7 for n + 9 for s + 1 = 21, or 0x15. The
    // string's own length is 2, for "a" and its NUL.
    EXPECT_EQ(bson.ToBytes(Small()), Bytes(expected.begin(), expected.end()));
    // The string form is the same document in Base64, so both forms hold identical bytes.
    EXPECT_EQ(bson.Serialize(Small()), Engine::Json::Base64::Encode(expected));
    const auto back = As<Small>(bson.Deserialize(bson.Serialize(Small()), Runtime::TypeOf<Small>()));
    EXPECT_EQ(back->s, "a");
}

TEST_F(SerializerTest, BsonRoundTripsEveryKindOurRecordsUse) {
    // The first pass keeps the nickname that Changed sets, the second stores a null in its place.
    for (const bool withNull : {false, true}) {
        Profile profile = Changed(4);
        if (withNull) {
            profile.nickname.reset();
        }
        const auto back = As<Profile>(bson.Deserialize(bson.Serialize(profile), Runtime::TypeOf<Profile>()));
        EXPECT_TRUE(SameStored(*back, profile));
    }
}

TEST_F(SerializerTest, AStandardBsonReaderAcceptsOurDocuments) {
    Profile profile = Changed(6);
    profile.nickname.reset();
    const Bytes bytes = bson.ToBytes(profile);
    bson_t document;
    // libbson reads the buffer in place without copying it, so bytes must outlive document. The
    // call fails if the length in the header differs from the size passed.
    ASSERT_TRUE(bson_init_static(&document, bytes.data(), bytes.size()));
    std::size_t offset = 0;
    EXPECT_TRUE(bson_validate(&document, BSON_VALIDATE_UTF8, &offset)) << "invalid at byte " << offset;

    bson_iter_t iter;
    // Each lookup starts again from the front of the document, so member order does not matter
    // here. The HOLDS checks pin the stored BSON type as well as the value: level must be an int32
    // and coins an int64.
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "level") && BSON_ITER_HOLDS_INT32(&iter));
    EXPECT_EQ(bson_iter_int32(&iter), 6);
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "coins") && BSON_ITER_HOLDS_INT64(&iter));
    EXPECT_EQ(bson_iter_int64(&iter), 9'000'000'000);
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "speed") && BSON_ITER_HOLDS_DOUBLE(&iter));
    EXPECT_EQ(bson_iter_double(&iter), 2.25);
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "premium") && BSON_ITER_HOLDS_BOOL(&iter));
    EXPECT_TRUE(bson_iter_bool(&iter));
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "name") && BSON_ITER_HOLDS_UTF8(&iter));
    EXPECT_STREQ(bson_iter_utf8(&iter, nullptr), "grinder");
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "nickname") && BSON_ITER_HOLDS_NULL(&iter));
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "blob") && BSON_ITER_HOLDS_BINARY(&iter));
    bson_subtype_t subtype{};
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    // data points into the document's own buffer and is not to be freed.
    bson_iter_binary(&iter, &subtype, &length, &data);
    EXPECT_EQ(subtype, BSON_SUBTYPE_BINARY);
    EXPECT_EQ(Bytes(data, data + length), Bytes({0x00, 0xfe}));
    bson_iter_t child;
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "scores") && BSON_ITER_HOLDS_ARRAY(&iter));
    // A BSON array is a document whose keys are the indexes as text. The child iterator starts
    // before the first element, so one step is needed to reach key "0".
    ASSERT_TRUE(bson_iter_recurse(&iter, &child) && bson_iter_next(&child));
    EXPECT_STREQ(bson_iter_key(&child), "0");
    EXPECT_EQ(bson_iter_int32(&child), 6);
    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "tint") && BSON_ITER_HOLDS_DOCUMENT(&iter));
    ASSERT_TRUE(bson_iter_recurse(&iter, &child) && bson_iter_find(&child, "b"));
    EXPECT_EQ(bson_iter_double(&child), 0.75);

    // libbson allocates this text, so it is released with bson_free. The relaxed form prints an
    // int32 as a bare number, which is why count shows as 2.
    char* text = bson_as_relaxed_extended_json(&document, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find(R"("item" : { "name" : "bark", "count" : 2 })"), std::string::npos) << text;
    bson_free(text);
}

TEST_F(SerializerTest, WeReadDocumentsAStandardBsonWriterMakes) {
    bson_t* document = bson_new();
    BSON_APPEND_INT32(document, "level", 42);
    BSON_APPEND_INT64(document, "coins", -5);
    BSON_APPEND_DOUBLE(document, "speed", 0.125);
    BSON_APPEND_BOOL(document, "premium", true);
    BSON_APPEND_UTF8(document, "name", "from libbson");
    bson_t scores;
    // While scores is open, nothing may be appended to the parent; the end call closes it and
    // updates the parent's length. The index keys are supplied by hand.
    BSON_APPEND_ARRAY_BEGIN(document, "scores", &scores);
    BSON_APPEND_INT32(&scores, "0", 1);
    BSON_APPEND_INT32(&scores, "1", 2);
    bson_append_array_end(document, &scores);
    BSON_APPEND_NULL(document, "nickname");
    const std::uint8_t blob[] = {9, 8, 7};
    BSON_APPEND_BINARY(document, "blob", BSON_SUBTYPE_BINARY, blob, sizeof blob);
    bson_t tint;
    BSON_APPEND_DOCUMENT_BEGIN(document, "tint", &tint);
    BSON_APPEND_DOUBLE(&tint, "r", 1.0);
    BSON_APPEND_DOUBLE(&tint, "g", 0.0);
    BSON_APPEND_DOUBLE(&tint, "b", 0.5);
    BSON_APPEND_DOUBLE(&tint, "a", 1.0);
    bson_append_document_end(document, &tint);
    BSON_APPEND_UTF8(document, "unknown", "skipped");
    // The bytes are copied out first, because bson_destroy frees the buffer they come from.
    const Bytes bytes(bson_get_data(document), bson_get_data(document) + document->len);
    bson_destroy(document);

    const auto read = As<Profile>(bson.FromBytes(bytes, Runtime::TypeOf<Profile>()));
    EXPECT_EQ(read->level, 42);
    EXPECT_EQ(read->coins, -5);
    EXPECT_EQ(read->speed, 0.125);
    EXPECT_TRUE(read->premium);
    EXPECT_EQ(read->name, "from libbson");
    EXPECT_EQ(read->scores, std::vector<int>({1, 2})) << "replaced, not merged into the default 7, 8, 9";
    EXPECT_FALSE(read->nickname.has_value());
    EXPECT_EQ(read->blob, std::vector<std::byte>({std::byte{9}, std::byte{8}, std::byte{7}}));
    EXPECT_EQ(read->tint.b, 0.5F);
    EXPECT_EQ(read->item, Item()) << "a member the data leaves out keeps the default";
}

TEST_F(SerializerTest, MalformedInputAndUnregisteredTypesFailClearly) {
    // Two bytes are too few even for the four-byte length that opens a document.
    EXPECT_THROW(bson.FromBytes(Bytes{0x05, 0x00}, Runtime::TypeOf<Small>()), Runtime::FormatError);
    EXPECT_THROW(bson.Deserialize("not base64!", Runtime::TypeOf<Small>()), Runtime::FormatError);
    EXPECT_THROW(json.Deserialize("{", Runtime::TypeOf<Small>()), Runtime::FormatError);
    // An array is valid JSON, but a model has to be read from an object.
    EXPECT_THROW(json.Deserialize("[]", Runtime::TypeOf<Small>()), Runtime::FormatError);
    try {
        json.Serialize(Unlisted());
        ADD_FAILURE() << "an unregistered type was written";
    } catch (const Runtime::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "The type 'HostTests.Unlisted' cannot be serialized: it is not registered.");
    }
}

} // namespace
} // namespace HostTests
