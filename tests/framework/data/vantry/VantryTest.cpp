/*
 * Pins down how values turn into JSON text and back through Json::Serialize and Json::Deserialize,
 * for a named target type as well as for an untyped Value. The small structs list their fields
 * through the BRINDLE macros, and the tests see those fields written and read by name. Reading can
 * end in a value, in nothing without a log line for malformed structure, or in nothing with one
 * warning for text that cannot become the target. The captured log tells the last two apart, so
 * tests that expect warnings from several reads clear it in between.
 */
#include "framework/data/vantry/Vantry.h"

#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "tests/framework/data/LogCapture.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VantryTests {

// The gap before C keeps number and position apart: C is written as 7, not as 2.
enum class Mode { A = 0, B = 1, C = 7 };
BRINDLE_ENUM(Mode, "VantryTests", "Mode", A, B, C);

struct Sample {
    std::string a;
    std::int32_t b = 0;
    std::optional<std::string> c;
    BRINDLE_FIELDS(Sample, BRINDLE_FIELD(a), BRINDLE_FIELD(b), BRINDLE_FIELD(c))
};
BRINDLE_TYPE(Sample, "VantryTests", "Sample");

// One field for each kind of target. The defaults are chosen to show whether a token was taken: an
// untouched number stays -1 and an untouched list stays {9}, while a token that is taken leaves
// something else, such as 0 or an empty list.
struct Targets {
    bool b = false;
    std::int32_t i = -1;
    std::int16_t s = -1;
    float f = -1;
    std::string t = "d";
    Mode e = Mode::B;
    Vantry::Value v;
    std::vector<int> l{9};
    BRINDLE_FIELDS(Targets, BRINDLE_FIELD(b), BRINDLE_FIELD(i), BRINDLE_FIELD(s), BRINDLE_FIELD(f), BRINDLE_FIELD(t),
                   BRINDLE_FIELD(e), BRINDLE_FIELD(v), BRINDLE_FIELD(l))
};
BRINDLE_TYPE(Targets, "VantryTests", "Targets");

struct Base {
    int id = 1;
    BRINDLE_FIELDS(Base, BRINDLE_FIELD(id))
};

// Covers inheritance and exclusion together: own is written ahead of the inherited id, and hidden
// stays out of the text because of its NotSerialized mark.
struct Derived : Base {
    int own = 2;
    int hidden = 3;
    BRINDLE_DERIVED_FIELDS(Derived, Base, BRINDLE_FIELD(own), BRINDLE_FIELD(hidden, NotSerialized))
};

// Puts DateTime in three positions, as a plain field, a list element and a map value, so that its
// converter is exercised in each of them next to the curve and keyframe converters.
struct Timeline {
    Runtime::DateTime when;
    std::vector<Runtime::DateTime> moments;
    Engine::AnimationCurve curve;
    Engine::Keyframe key;
    std::map<std::string, Runtime::DateTime> named;
    BRINDLE_FIELDS(Timeline, BRINDLE_FIELD(when), BRINDLE_FIELD(moments), BRINDLE_FIELD(curve), BRINDLE_FIELD(key),
                   BRINDLE_FIELD(named))
};

} // namespace VantryTests

namespace {

using Vantry::Json;
using Vantry::Value;
using Vantry::ValueKind;
using namespace VantryTests;

class VantryTest : public DataTests::LogCaptureTest {};

TEST_F(VantryTest, StringsEscapeToPlainAscii) {
    struct Row {
        std::string text;
        std::string json;
    };
    const std::vector<Row> rows = {
        {"é", R"("\u00e9")"},
        {"a\tb", R"("a\tb")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a/b\\c", R"("a/b\\c")"},
        {std::string("\x01\x1f\x7f\b\f\n\r", 7), R"("\u0001\u001f\u007f\b\f\n\r")"},
        {"😀", R"("\ud83d\ude00")"},
        {"\xff", R"("\ufffd")"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Json::Serialize(row.text), row.json) << row.json;
        // A lone 0xFF byte is not valid UTF-8 and is written as U+FFFD, so the original byte is
        // lost and this row cannot round trip.
        if (row.text != "\xff") {
            EXPECT_EQ(Json::Deserialize<std::string>(row.json), row.text) << row.json;
        }
    }
    // A backslash before any other character is dropped with it; a lone surrogate becomes U+FFFD.
    EXPECT_EQ(Json::Deserialize<std::string>(R"("a\qb")"), "ab");
    // The character after the unpaired surrogate is kept; just the surrogate itself is replaced.
    EXPECT_EQ(Json::Deserialize<std::string>(R"("\ud83dx")"), "\xEF\xBF\xBDx");
}

TEST_F(VantryTest, NumbersWriteInTheirFixedFormsAndReadBackAsTheirKind) {
    struct Row {
        std::string json;
        ValueKind untyped;
    };
    // A float is written with the digits a float needs; widened to double first, it would show as
    // 0.10000000149011612.
    EXPECT_EQ(Json::Serialize(0.1F), "0.1");
    EXPECT_EQ(Json::Serialize(1e-7), "1E-07");
    EXPECT_EQ(Json::Serialize(1e20), "1E+20");
    EXPECT_EQ(Json::Serialize(5.0), "5");
    EXPECT_EQ(Json::Serialize(-42), "-42");
    EXPECT_EQ(Json::Serialize(std::int64_t{9000000000}), "9000000000");
    // JSON has no number form for these three values, so they are written as quoted strings.
    EXPECT_EQ(Json::Serialize(std::numeric_limits<double>::quiet_NaN()), R"("NaN")");
    EXPECT_EQ(Json::Serialize(std::numeric_limits<float>::infinity()), R"("Infinity")");
    EXPECT_EQ(Json::Serialize(-std::numeric_limits<double>::infinity()), R"("-Infinity")");
    // Without a target type: integers as Int32 or Int64, everything with a point or an exponent as Double.
    const std::vector<Row> rows = {{"5", ValueKind::Int32},
                                   {"-2147483648", ValueKind::Int32},
                                   {"9000000000", ValueKind::Int64},
                                   {"5.0", ValueKind::Double},
                                   {"1E-07", ValueKind::Double},
                                   {"1E+20", ValueKind::Double},
                                   {"12345678901234567890123", ValueKind::Double}};
    // The row of 23 digits has neither point nor exponent, yet it exceeds the Int64 range of about
    // 9.2e18 and so falls back to Double. The row with -2147483648 is the lowest value that still
    // fits Int32.
    for (const Row& row : rows) {
        const auto value = Json::Deserialize(row.json);
        ASSERT_TRUE(value) << row.json;
        EXPECT_EQ(value->Kind(), row.untyped) << row.json;
    }
    EXPECT_EQ(*Json::Deserialize("1E-07")->Get<double>(), 1e-7);
    EXPECT_EQ(*Json::Deserialize("9000000000")->Get<std::int64_t>(), 9000000000);
    // Typed targets read what they were written as, the non-finite strings and older bare words included.
    EXPECT_EQ(Json::Deserialize<float>(Json::Serialize(0.1F)), 0.1F);
    EXPECT_EQ(Json::Deserialize<double>(Json::Serialize(1e20)), 1e20);
    EXPECT_EQ(Json::Deserialize<std::int64_t>("9000000000"), 9000000000);
    EXPECT_EQ(Json::Deserialize<double>(R"("-Infinity")"), -std::numeric_limits<double>::infinity());
    // NaN compares unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*Json::Deserialize<float>(R"("NaN")")));
    EXPECT_EQ(Json::Deserialize<std::vector<float>>("[Infinity,-Infinity]"),
              (std::vector<float>{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}));
    // A fraction read into an integer gives 0. It is not cut down to 1, and the read still counts
    // as successful.
    EXPECT_EQ(Json::Deserialize<int>("1.5"), 0);
}

TEST_F(VantryTest, RecordsWriteNonNullFieldsOwnBeforeBase) {
    Sample sample;
    sample.a = "x\"y";
    sample.b = -3;
    // The empty optional c is left out of the object altogether, not written as null.
    EXPECT_EQ(Json::Serialize(sample), R"({"a":"x\"y","b":-3})");
    sample.c = "z";
    EXPECT_EQ(Json::Serialize(sample), R"({"a":"x\"y","b":-3,"c":"z"})");
    EXPECT_EQ(Json::Serialize(Derived()), R"({"own":2,"id":1})");
    // Inside a list a null element is written, unlike a null field, because dropping it would
    // shift the elements after it.
    EXPECT_EQ(Json::Serialize(std::vector<std::shared_ptr<Sample>>{nullptr}), "[null]");
    // Number keys are quoted, so the text is JSON for any reader, and read back; bare keys of older texts too.
    const std::map<int, std::string> map{{1, "a"}, {-2, "b"}};
    // The map is ordered by number, so -2 comes before 1 in the text.
    EXPECT_EQ(Json::Serialize(map), R"({"-2":"b","1":"a"})");
    EXPECT_EQ((Json::Deserialize<std::map<int, std::string>>(Json::Serialize(map))), map);
    EXPECT_EQ((Json::Deserialize<std::map<int, std::string>>(R"({1:"a",-2:"b"})")), map);
    // An enum key is written as its number in quotes; reading takes the number or the member name,
    // as the next check shows with "7" and "B".
    EXPECT_EQ((Json::Serialize(std::map<Mode, int>{{Mode::C, 1}})), R"({"7":1})");
    EXPECT_EQ((Json::Deserialize<std::map<Mode, int>>(R"({"7":1,"B":2})")),
              (std::map<Mode, int>{{Mode::C, 1}, {Mode::B, 2}}));
}

TEST_F(VantryTest, EachTargetTypeTakesOnlyItsOwnTokenKinds) {
    struct Row {
        const char* token;
        bool b;
        std::int32_t i;
        std::int16_t s;
        float f;
        const char* t;
        Mode e;
        ValueKind v;
        std::vector<int> l;
    };
    // Each token is put into every field of Targets, and a row lists what the fields hold
    // afterwards. The token 5 sets i, f and e, where e becomes 5 although Mode has no such member,
    // and leaves the 16-bit s at -1. The token 1.5 turns i into 0 and e into Mode::A, the member
    // with value 0, rather than leaving their defaults.
    const std::vector<Row> rows = {
        {"true", true, -1, -1, -1, "d", Mode::B, ValueKind::Bool, {9}},
        {"5", false, 5, -1, 5, "d", static_cast<Mode>(5), ValueKind::Int32, {9}},
        {"1.5", false, 0, -1, 1.5F, "d", Mode::A, ValueKind::Double, {9}},
        {"\"C\"", false, -1, -1, -1, "C", Mode::C, ValueKind::String, {9}},
        {"{}", false, -1, -1, -1, "d", Mode::B, ValueKind::Map, {9}},
        {"[]", false, -1, -1, -1, "d", Mode::B, ValueKind::List, {}},
        {"null", false, -1, -1, -1, "d", Mode::B, ValueKind::Null, {9}},
    };
    for (const Row& row : rows) {
        std::string text = "{";
        for (const char* field : {"b", "i", "s", "f", "t", "e", "v", "l"}) {
            // The text starts as "{", so a size of 1 means that no member has been added yet and
            // no comma is due.
            text += std::string(text.size() > 1 ? "," : "") + "\"" + field + "\":" + row.token;
        }
        text += "}";
        const auto read = Json::Deserialize<Targets>(text);
        // A field that cannot take the token keeps its default; the object as a whole is still
        // read.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->b, row.b) << text;
        EXPECT_EQ(read->i, row.i) << text;
        EXPECT_EQ(read->s, row.s) << text;
        EXPECT_EQ(read->f, row.f) << text;
        EXPECT_EQ(read->t, row.t) << text;
        EXPECT_EQ(read->e, row.e) << text;
        EXPECT_EQ(read->v.Kind(), row.v) << text;
        EXPECT_EQ(read->l, row.l) << text;
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(VantryTest, MalformedTextGivesNothing) {
    // The bare key 1 is refused for a record, although a map with number keys accepts it.
    for (const char* text : {R"({"a" "x"})", R"({"a":"x")", R"({1:"x"})", R"({"a":"x",)", "", "nonsense"}) {
        EXPECT_FALSE(Json::Deserialize<Sample>(text)) << text;
    }
    EXPECT_FALSE(Json::Deserialize("[1,2"));
    // A colon in a list is malformed (it does not start a value, so it would be read for ever).
    EXPECT_FALSE(Json::Deserialize(R"({"a":[1:2]})"));
    EXPECT_FALSE(Json::Deserialize<std::vector<int>>("[:]"));
    // Malformed structure is the reader's leniency, not a fault: nothing is logged.
    EXPECT_TRUE(Warnings().empty());
    // Unknown members are skipped; text after the first value is ignored.
    const auto sample = Json::Deserialize<Sample>(R"({"zz":{"deep":[1,{"x":null}]},"b":4} trailing {)");
    ASSERT_TRUE(sample);
    // The nested value of the unknown member has to be skipped as a whole, or b after it would not
    // be reached.
    EXPECT_EQ(sample->b, 4);
}

TEST_F(VantryTest, WhatTheTextCannotBeGivesNothingAndOneLogLine) {
    struct Row {
        std::string text;
        std::string reason;
    };
    // Each reason is the tail of the expected warning. The fifth row nests 200 arrays, past the
    // limit of 128 that its message names.
    const std::vector<Row> rows = {
        {R"({"e":"Z"})", "'Z' names no member of VantryTests.Mode"},
        {R"({"t":"\u12)", "a \\u escape is cut short by the end of the text"},
        {R"({"t":"\uzzzz"})", "a \\u escape holds a character that is not hexadecimal"},
        {R"({"l":[1,"x"]})", "a list element is not a System.Int32"},
        {std::string(200, '[') + std::string(200, ']'), "arrays and objects nest deeper than 128"},
        {R"({"v":{"__type":"DateTime"}})", "JSONDateTimeConverter needs the key \"iso\""},
    };
    for (const Row& row : rows) {
        // Without this, warnings of earlier rows would remain and the comparison with a single
        // line would fail.
        log->Clear();
        EXPECT_FALSE(Json::Deserialize<Targets>(row.text)) << row.text;
        EXPECT_EQ(Warnings(),
                  (std::vector<std::string>{"Vantry: the JSON text gives no VantryTests.Targets: " + row.reason}))
            << row.text;
    }
    log->Clear();
    EXPECT_FALSE((Json::Deserialize<std::map<int, int>>(R"({"x":1})")));
    EXPECT_EQ(Warnings().size(), 1u);
    log->Clear();
    // A mismatch at the root fails the read, whereas a mismatched field in a record can just keep
    // its default.
    EXPECT_FALSE(Json::Deserialize<Sample>("[1]"));
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{
                  "Vantry: the JSON text gives no VantryTests.Sample: the text holds a value of another type"}));
}

TEST_F(VantryTest, ConvertersRoundTripExactly) {
    // Fixes the offset for the Local value below: 1 June falls in summer time, so it is two hours
    // ahead of UTC whatever machine runs the test.
    const TestSupport::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Timeline timeline;
    // A tick is 100 ns, so 678 ms and 9 ticks give the fraction .6780009 expected in the text,
    // which a format limited to milliseconds would lose.
    timeline.when = Runtime::DateTime(2020, 1, 2, 3, 4, 5, 678, Runtime::DateTimeKind::Utc).AddTicks(9);
    timeline.moments = {Runtime::DateTime(2021, 6, 1, 12, 0, 0, Runtime::DateTimeKind::Local),
                        Runtime::DateTime(1999, 12, 31, 23, 59, 59), Runtime::DateTime::MinValue};
    // The infinite tangent makes the curve converter go through the quoted "Infinity" form.
    timeline.curve = Engine::AnimationCurve(
        {Engine::Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Engine::Keyframe(1, 2, -0.5F, 0.25F)});
    timeline.key = Engine::Keyframe(0.5F, 3, 1, 2, 0.1F, 0.9F);
    timeline.key.weightedMode = Engine::WeightedMode::Both;
    timeline.named = {{"start", timeline.when}};
    const std::string text = Json::Serialize(timeline);
    EXPECT_NE(text.find(R"({"__type":"DateTime","iso":"2020-01-02T03:04:05.6780009Z"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("outTangent":"Infinity")"), std::string::npos) << text;

    const auto back = Json::Deserialize<Timeline>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(Value(back->when), Value(timeline.when));
    ASSERT_EQ(back->moments.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Value(back->moments[i]), Value(timeline.moments[i])) << i;
    }
    EXPECT_EQ(Value(back->curve), Value(timeline.curve));
    EXPECT_EQ(Value(back->key), Value(timeline.key));
    EXPECT_EQ(Value(back->named.at("start")), Value(timeline.when));

    // The marker decides, whatever the target; a stored text of older installs (no sub-seconds) reads as UTC.
    const std::string old = R"({"__type":"DateTime","iso":"2020-01-02T03:04:05Z"})";
    const auto untyped = Json::Deserialize(old);
    ASSERT_TRUE(untyped);
    ASSERT_EQ(untyped->Kind(), ValueKind::DateTime);
    EXPECT_EQ(Value(*untyped->Get<Runtime::DateTime>()),
              Value(Runtime::DateTime(2020, 1, 2, 3, 4, 5, Runtime::DateTimeKind::Utc)));
    EXPECT_EQ(Json::Deserialize<Runtime::DateTime>(old)->Kind(), Runtime::DateTimeKind::Utc);
    // The marker makes this object a DateTime, which cannot stand in for a Keyframe, so nothing
    // comes back.
    EXPECT_FALSE(Json::Deserialize<Engine::Keyframe>(old));
}

TEST_F(VantryTest, UntypedArraysHoldEachKind) {
    const auto value = Json::Deserialize(R"([1,2.5,"s",true,null,{"k":[]}])");
    ASSERT_TRUE(value);
    const auto& list = *value->Get<Value::List>();
    ASSERT_EQ(list.size(), 6u);
    // Untyped 1 has to come back as an integer and 2.5 as a double, since the two are told apart
    // by how the number is written.
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value(2.5));
    EXPECT_EQ(list[2], Value("s"));
    EXPECT_EQ(list[3], Value(true));
    EXPECT_TRUE(list[4].IsNull());
    EXPECT_EQ(list[5].Find("k")->Kind(), ValueKind::List);
    // Order, kinds and the null element survive, so writing the value again gives the very text it
    // was read from.
    EXPECT_EQ(Json::Serialize(*value), R"([1,2.5,"s",true,null,{"k":[]}])");
}

} // namespace
