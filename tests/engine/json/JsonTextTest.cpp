// The element tree, the text reader and the text writer.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Json::JsonKind;
using Engine::Json::JsonLimits;
using Engine::Json::JsonReader;
using Engine::Json::JsonValue;
using Engine::Json::JsonWriter;

// Returns the message of a refused text or "no error", so a text that is wrongly accepted fails
// the comparison too.
std::string ParseError(std::string_view text, const JsonLimits& limits = {}) {
    try {
        JsonReader::Parse(text, limits);
    } catch (const Runtime::FormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonTextTest, TreesAreBuiltWalkedAndWritten) {
    // Starts as null. Indexing by name turns a null into an object and Push turns a null into an
    // array, so no container has to be made first.
    JsonValue root;
    root["name"] = "grinder";
    root["levels"].Push(1);
    root["levels"].Push(2.5);
    root["levels"].Push(JsonValue());
    // Replaces the value where it stands: "name" stays the first member in the text below.
    root.Set("name", "bat");
    root["nested"]["ok"] = true;
    EXPECT_EQ(root.ToString(), R"({"name":"bat","levels":[1,2.5,null],"nested":{"ok":true}})");
    EXPECT_EQ(root.Size(), 3u);
    EXPECT_EQ(root.Find("levels")->AsArray().at(1).AsDouble(), 2.5);
    EXPECT_EQ(root.Find("missing"), nullptr);
    EXPECT_TRUE(root.Remove("nested"));
    // The return value says whether the member was there, so a second removal gives false and does
    // not throw.
    EXPECT_FALSE(root.Remove("nested"));
    EXPECT_THROW(root.Find("name")->AsDouble(), Runtime::InvalidOperationError);
    EXPECT_EQ(JsonReader::Parse(root.ToString()), root);
}

TEST(JsonTextTest, MergeJoinsObjectsUnitesArraysAndReplacesTheRest) {
    JsonValue left = JsonReader::Parse(R"({"a":{"x":1,"y":[1,2]},"b":1,"c":[1]})");
    left.Merge(JsonReader::Parse(R"({"a":{"y":[2,3],"z":"new"},"b":"text","d":null})"));
    // Arrays are joined as sets, so the 2 found on both sides appears once. A null on the right is
    // a value like any other and adds "d", and new members follow the existing ones.
    EXPECT_EQ(left.ToString(), R"({"a":{"x":1,"y":[1,2,3],"z":"new"},"b":"text","c":[1],"d":null})");
}

TEST(JsonTextTest, EqualityComparesNumbersByValueAndMembersInAnyOrder) {
    // The two sides have different kinds, Integer and Double, and still compare equal.
    EXPECT_EQ(JsonReader::Parse("1"), JsonReader::Parse("1.0"));
    EXPECT_NE(JsonReader::Parse("1"), JsonReader::Parse("\"1\""));
    EXPECT_EQ(JsonReader::Parse(R"({"a":1,"b":2})"), JsonReader::Parse(R"({"b":2,"a":1})"));
    EXPECT_NE(JsonReader::Parse(R"({"a":1})"), JsonReader::Parse(R"({"a":1,"b":2})"));
    EXPECT_NE(JsonReader::Parse("[1,2]"), JsonReader::Parse("[2,1]"));
}

TEST(JsonTextTest, NumbersKeepTheirKind) {
    struct Row {
        const char* text;
        JsonKind kind;
        const char* written;
    };
    // An integer goes to the signed kind if it fits and to Unsigned above that. A fraction or an
    // exponent makes a Double even for a whole value, so "5.0" keeps its ".0" when written.
    const std::vector<Row> rows = {
        {"0", JsonKind::Integer, "0"},
        {"-9223372036854775808", JsonKind::Integer, "-9223372036854775808"},
        {"18446744073709551615", JsonKind::Unsigned, "18446744073709551615"},
        {"5.0", JsonKind::Double, "5.0"},
        {"1e20", JsonKind::Double, "1e+20"},
        {"1E-07", JsonKind::Double, "1e-07"},
        {"0.1", JsonKind::Double, "0.1"},
        {"-0.0", JsonKind::Double, "-0.0"},
    };
    for (const Row& row : rows) {
        const JsonValue value = JsonReader::Parse(row.text);
        EXPECT_EQ(value.Kind(), row.kind) << row.text;
        EXPECT_EQ(value.ToString(), row.written) << row.text;
    }
    // A float keeps its own shortest digits; non-finite values become the strings the typed reader knows.
    EXPECT_EQ(JsonValue(0.1F).ToString(), "0.1");
    // Widened to double, 0.1F is no longer the double nearest to 0.1, so the shortest text that
    // reads back exactly needs 17 digits. The line above avoids this because the value was made
    // from a float.
    EXPECT_EQ(JsonValue(static_cast<double>(0.1F)).ToString(), "0.10000000149011612");
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::quiet_NaN()).ToString(), R"("NaN")");
    EXPECT_EQ(JsonValue(-std::numeric_limits<float>::infinity()).ToString(), R"("-Infinity")");
}

TEST(JsonTextTest, StringsEscapeOnlyWhatJsonNeeds) {
    EXPECT_EQ(JsonValue("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f é 😀").ToString(),
              "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f é 😀\"");
    EXPECT_EQ(JsonReader::Parse(R"("\u00e9\ud83d\ude00\/")").AsString(), "é😀/");
    try {
        JsonValue value;
        value["list"].Push("ok");
        // The tree accepts the bad byte; it is found when the value is written, which is why the
        // error can name list[1].
        value["list"].Push(std::string("\xff"));
        value.ToString();
        FAIL() << "invalid UTF-8 was written";
    } catch (const Runtime::FormatError& error) {
        EXPECT_STREQ(error.what(), "list[1]: the text is not valid UTF-8");
    }
}

TEST(JsonTextTest, BadTextIsRefusedWithThePlaceItWasFound) {
    struct Row {
        std::string text;
        std::string error;
    };
    // Each message starts with the path reached so far, and errors outside any member have none.
    // The strings with a NUL are built with an explicit length, since a C string would stop at it.
    // 1e400 is valid syntax but exceeds the largest double, about 1.8e308.
    const std::vector<Row> rows = {
        {R"({"a":{"b":[1,2,tru]}})", "a.b[2]: invalid JSON: parse error at line 1, column 19: syntax error while "
                                     "parsing value - invalid literal; last read: '2,tru]'"},
        {"", "invalid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected "
             "end of input; expected '[', '{', or a literal"},
        {"1 2", "invalid JSON: parse error at line 1, column 3: syntax error while parsing value - unexpected "
                "number literal; expected end of input"},
        {"{\"a\":\"\xc3\x28\"}", "a: invalid JSON: parse error at line 1, column 8: syntax error while parsing "
                                 "value - invalid string: ill-formed UTF-8 byte; last read: '\"\xc3\x28'"},
        {R"(["\ud800"])", "[0]: invalid JSON: parse error at line 1, column 9: syntax error while parsing value - "
                          "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last "
                          "read: '\"\\ud800\"'"},
        {"[1e400]", "[0]: invalid JSON: number overflow parsing '1e400'"},
        {"[[[1]]]", "[0][0]: invalid JSON: arrays and objects nest deeper than 2"},
        // A NUL byte ends nothing: the text after it is not ignored.
        {std::string("{\"a\":1}\0garbage", 15), "invalid JSON: parse error at line 1, column 8: a NUL byte outside "
                                                "a string"},
        {std::string("[1]\n \0", 6), "invalid JSON: parse error at line 2, column 2: a NUL byte outside a string"},
    };
    JsonLimits shallow;
    shallow.maxDepth = 2;
    for (const Row& row : rows) {
        // The low limit is kept to the one row that is about depth. The first row nests three
        // levels, so under it that row would fail for depth before reaching its syntax error.
        EXPECT_EQ(ParseError(row.text, row.text == "[[[1]]]" ? shallow : JsonLimits{}), row.error) << row.text;
    }
    JsonLimits small;
    small.maxBytes = 4;
    EXPECT_EQ(ParseError("[1,2]", small), "invalid JSON: the text has 5 bytes, more than the 4 that are read");
    // Deep nesting is refused, not recursed into.
    const std::string deep = ParseError(std::string(100000, '['));
    EXPECT_NE(deep.find("invalid JSON: arrays and objects nest deeper than 128"), std::string::npos) << deep;
}

// The one builder reads into either tree under the same limits; Read says what failed instead of throwing, and
// names the first member given twice, which Parse merges.
TEST(JsonTextTest, ReadIntoTheLibraryTreeReportsFailuresAndTheFirstRepeatedMember) {
    using Failure = Engine::Json::JsonReadOutcome::Failure;
    JsonLimits budget; // 2 values, and one more for every 4 bytes
    budget.minValues = 2;
    budget.bytesPerValue = 4;
    JsonLimits comments;
    comments.comments = true;
    JsonLimits shallow;
    shallow.maxDepth = 2;
    // An expected limit of 0 stands for failures that are not about a limit. An empty
    // duplicatePath means that no name was repeated.
    struct Row {
        const char* title;
        std::string text;
        JsonLimits limits;
        Failure failure;
        std::string path;
        std::size_t limit;
        std::string duplicatePath;
    };
    // Two names repeat in the second row, but "b" inside the array is met again before the second
    // "a", so its path is reported. The budget rows both have 12 bytes, the last one thanks to its
    // trailing space; there the array and four numbers use up the 5 values, and the number at [4]
    // is the sixth.
    const std::vector<Row> rows = {
        {"whole", R"({"a":[1,{"b":2}]})", {}, Failure::None, "", 0, ""},
        {"a repeated member, deep", R"({"a":[1,{"b":2,"c":3,"b":4}],"a":5})", {}, Failure::None, "", 0, "a[1].b"},
        {"syntax", R"({"a":[1,tru]})", {}, Failure::Syntax, "a[1]", 0, ""},
        {"comments refused by default", "[1] // one", {}, Failure::Syntax, "", 0, ""},
        {"comments allowed", "/* list */ [1, // one\n 2]", comments, Failure::None, "", 0, ""},
        {"too deep", "[[[1]]]", shallow, Failure::TooDeep, "[0][0]", 2, ""},
        // 12 bytes allow 2 + 3 values: the array and four numbers
        {"within the value budget", "[1, 2,  3,4]", budget, Failure::None, "", 0, ""},
        {"past the value budget", "[1,2,3,4,5] ", budget, Failure::TooManyValues, "[4]", 5, ""},
        {"a NUL byte", std::string("[1]\0[2]", 7), {}, Failure::Syntax, "", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        nlohmann::json root;
        const auto outcome = JsonReader::Read(row.text, row.limits, root);
        EXPECT_EQ(outcome.failure, row.failure) << outcome.problem;
        EXPECT_EQ(outcome.path, row.path);
        EXPECT_EQ(outcome.limit, row.limit);
        EXPECT_EQ(outcome.duplicatePath, row.duplicatePath);
        if (row.failure == Failure::None) {
            // The last argument lets nlohmann skip comments, so one call serves as the reference
            // for all accepted rows. The tree is compared only after a successful read.
            EXPECT_EQ(root, nlohmann::json::parse(row.text, nullptr, true, true));
        }
    }
    nlohmann::json root;
    const auto repeated = JsonReader::Read(R"({"a":[1,{"b":2,"c":3,"b":4}],"a":5})", {}, root);
    EXPECT_EQ(repeated.duplicateName, "b");
    // The reported repetition lies inside the first "a", whose value the later 5 replaced, so
    // duplicatePath may name a place that the finished tree no longer has.
    EXPECT_EQ(root.dump(), R"({"a":5})");
    // Parse keeps the same limits and words them itself.
    EXPECT_EQ(ParseError("[1,2,3,4,5] ", budget), "[4]: invalid JSON: more values than the 5 that a text of its size "
                                                  "may make");
    EXPECT_EQ(JsonReader::Parse("[1, /* two */ 2]", comments).ToString(), "[1,2]");
}

TEST(JsonTextTest, RepeatedMembersKeepTheFirstPlaceAndTheLastValue) {
    EXPECT_EQ(JsonReader::Parse(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
    std::string many = "{";
    for (int i = 0; i < 20; ++i) {
        // Names run from k0 to k9 twice while the values go on to 19, so k0 gets 0 and then 10.
        many += "\"k" + std::to_string(i % 10) + "\":" + std::to_string(i) + ",";
    }
    // Turns the comma after the last member into the closing brace.
    many.back() = '}';
    const JsonValue value = JsonReader::Parse(many);
    EXPECT_EQ(value.Size(), 10u);
    // k0 is still first although its value was set again after k9 had been added.
    EXPECT_EQ(value.AsObject().front().name, "k0");
    EXPECT_EQ(value.Find("k0")->AsInt64(), 10);
}

TEST(JsonTextTest, AByteOrderMarkIsSkipped) {
    // The three bytes are U+FEFF in UTF-8, which the JSON grammar does not allow, so the reader
    // has to drop them before parsing.
    EXPECT_EQ(JsonReader::Parse("\xEF\xBB\xBF[true]").ToString(), "[true]");
}

} // namespace
