/*
 * Checks the typed serializer by sending records through JSON text, BSON and back. One fixture
 * with every field moved off its default feeds the writing, round-trip and BSON tests, so a lost
 * field shows up as a default value. Other tests fill existing objects from partial text and look
 * at what was replaced, merged or left alone. Settings are completed before the serializer is
 * built from them. Failures are compared by their full text, which starts with the path of the
 * member where there is one.
 */
#include "engine/json/JsonSerializer.h"

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "runtime/Errors.h"
#include "tests/engine/json/JsonTestRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Engine::Json::JsonSerializer;
using Engine::Json::JsonSettings;
using Engine::Json::JsonValue;
using Engine::Json::ObjectCreationHandling;
using JsonTests::AbTestData;
using JsonTests::ControlMode;
using JsonTests::RewardSettings;
using JsonTests::ShowState;

// Runs the action and reduces it to one string, "no error" if nothing was thrown. Only FormatError
// is caught, so an exception of another type fails the test instead of passing for an expected
// refusal.
std::string FormatErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Runtime::FormatError& error) {
        return error.what();
    }
    return "no error";
}

// Each field gets a value different from its default in AbTestData. Keep that up when adding a
// field, or a serializer that drops it would still pass the round trips.
AbTestData Changed() {
    AbTestData data;
    data.controlSensitivityMultiplier = 0.1F;
    data.controlMode = ControlMode::AutoRotate;
    data.minLevelForRateUsShowing = -3;
    data.levels = "b1y,\"quoted\"";
    data.is9ChestOpenChestInterstitial = false;
    data.bestPrizeOpenIndices = {1, 2};
    data.plainState = ShowState::FreeReward;
    data.bonus = 5;
    data.counters = {{"wins", 3}, {"losses", 1}};
    data.SingleChest() = RewardSettings{{ShowState::FreeReward}, {ShowState::Rewarded}, 75};
    data.SetCache(99);
    return data;
}

TEST(JsonSerializerTest, RecordsWriteTheirJsonMembersInFieldOrder) {
    const JsonSerializer serializer;
    // The same kind of value appears in two forms: controlMode carries the StringEnumConverter tag
    // and is written by name, plainState has no tag and is written as 2. The counters come out
    // sorted because std::map orders its keys, and the private cache is missing because it has no
    // JSON mark.
    EXPECT_EQ(serializer.Serialize(Changed()),
              R"({"controlSensitivityMultiplier":0.1,"controlMode":"AutoRotate","minLevelForRateUsShowing":-3,)"
              R"("levels":"b1y,\"quoted\"","is9ChestOpenChestInterstitial":false,"bestPrizeOpenIndices":[1,2],)"
              R"("plainState":2,"bonus":5,"counters":{"losses":1,"wins":3},)"
              R"("singleChestSettings":{"rewardedMain":[2],"rewardedLoop":[1],"rewardValue":75.0}})");
    // Nulls are written; renamed members use their JSON name; NotSerialized fields stay out.
    JsonTests::Manifest manifest;
    // Given an element so that the member's absence from the text comes from its mark and not from
    // an empty vector.
    manifest.skipped = {"x"};
    EXPECT_EQ(serializer.Serialize(manifest), R"({"ETag":null,"AbTestGroupName":"hardcoded","reward":null})");
}

TEST(JsonSerializerTest, TypedRoundTripsKeepEveryValue) {
    const JsonSerializer serializer;
    const AbTestData original = Changed();
    const auto read = serializer.Deserialize<AbTestData>(serializer.Serialize(original));
    // The private field without a JSON mark is not written, so it keeps its default.
    EXPECT_EQ(read.Cache(), 7);
    AbTestData expected = original;
    expected.SetCache(7);
    EXPECT_EQ(read, expected);

    JsonSettings byName;
    // Applies to enum fields without a tag too, so plainState changes from 2 to "FreeReward".
    byName.enumsAsNames = true;
    const JsonSerializer names(byName);
    const std::string text = names.Serialize(original);
    EXPECT_NE(text.find(R"("plainState":"FreeReward")"), std::string::npos) << text;
    EXPECT_EQ(names.Deserialize<AbTestData>(text), expected);

    JsonTests::Derived derived;
    derived.id = 4;
    derived.level = 5;
    // Sets the hidden field to a value of its own, to show which of the two levels is written. The
    // text has a single "level", the derived 5, and the 6 appears nowhere.
    derived.Base::level = 6;
    EXPECT_EQ(serializer.Serialize(derived), R"({"id":4,"level":5,"name":"d"})");
    const auto back = serializer.Deserialize<JsonTests::Derived>(R"({"id":8,"level":9})");
    EXPECT_EQ(back.id, 8);
    EXPECT_EQ(back.level, 9);
    // The 9 went to the derived field; the hidden one keeps the default 2 from Base.
    EXPECT_EQ(back.Base::level, 2);
}

TEST(JsonSerializerTest, ValuesOfEveryFormRoundTrip) {
    const JsonSerializer serializer;
    const auto roundTrip = [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        return serializer.Deserialize<T>(serializer.Serialize(value));
    };
    EXPECT_EQ(roundTrip(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(roundTrip(std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(roundTrip(0.1), 0.1);
    EXPECT_EQ(roundTrip(1e-7F), 1e-7F);
    // NaN is unequal to itself, so the test asks isnan. Non-finite numbers have no JSON literal
    // and travel as strings.
    EXPECT_TRUE(std::isnan(roundTrip(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(roundTrip(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(roundTrip(std::string("é\t\"/")), "é\t\"/");
    EXPECT_EQ(roundTrip(std::vector<bool>{true, false}), (std::vector<bool>{true, false}));
    EXPECT_EQ(roundTrip(std::array<int, 3>{1, 2, 3}), (std::array<int, 3>{1, 2, 3}));
    // JSON member names are strings, so integer keys, and the enum keys below, have to become text
    // and be read back from it.
    EXPECT_EQ(roundTrip(std::map<int, std::string>{{-1, "a"}, {2, "b"}}),
              (std::map<int, std::string>{{-1, "a"}, {2, "b"}}));
    EXPECT_EQ(roundTrip(std::unordered_map<ShowState, int>{{ShowState::Rewarded, 1}}),
              (std::unordered_map<ShowState, int>{{ShowState::Rewarded, 1}}));
    EXPECT_EQ(roundTrip(Runtime::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")),
              Runtime::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(serializer.Serialize(Engine::Vector3(1, 2.5F, -3)), R"({"x":1.0,"y":2.5,"z":-3.0})");
    EXPECT_TRUE(ExactlyEqual(roundTrip(Engine::Color(1, 0.5F, 0, 1)), Engine::Color(1, 0.5F, 0, 1)));

    // Date-times come back with their instant and kind.
    const Runtime::DateTime utc(2020, 1, 2, 3, 4, 5, 678, Runtime::DateTimeKind::Utc);
    // The 678 milliseconds are written with seven fractional digits, and the Z marks the kind as
    // UTC.
    EXPECT_EQ(serializer.Serialize(utc), R"("2020-01-02T03:04:05.6780000Z")");
    EXPECT_EQ(roundTrip(utc).Kind(), Runtime::DateTimeKind::Utc);
    EXPECT_EQ(roundTrip(utc).Ticks(), utc.Ticks());
    const Runtime::DateTime plain(2020, 1, 2, 3, 4, 5);
    // Without a zone mark the kind must stay Unspecified and not turn into UTC or local time.
    EXPECT_EQ(roundTrip(plain).Kind(), Runtime::DateTimeKind::Unspecified);
    EXPECT_EQ(roundTrip(plain).Ticks(), plain.Ticks());
}

TEST(JsonSerializerTest, EnumsReadByNameOrNumber) {
    const JsonSerializer serializer;
    struct Row {
        const char* json;
        ControlMode expected;
    };
    // Names match in any letter case, and a number is taken bare or inside a string. The 17 has no
    // enumerator yet is kept as it is, so code that switches on a value read this way must expect
    // unknown ones.
    for (const Row& row : std::vector<Row>{{R"({"controlMode":"AutoRotate"})", ControlMode::AutoRotate},
                                           {R"({"controlMode":"autorotateandtilt"})", ControlMode::AutoRotateAndTilt},
                                           {R"({"controlMode":2})", ControlMode::VisibleStick},
                                           {R"({"controlMode":"2"})", ControlMode::VisibleStick},
                                           {R"({"controlMode":17})", static_cast<ControlMode>(17)}}) {
        EXPECT_EQ(serializer.Deserialize<AbTestData>(row.json).controlMode, row.expected) << row.json;
    }
    // Unlike an unknown number, an unknown name has no value to keep, so it is refused.
    EXPECT_EQ(FormatErrorOf([&] { serializer.Deserialize<AbTestData>(R"({"controlMode":"Sideways"})"); }),
              "controlMode: 'Sideways' is not a value of JsonTests.ControlMode");
}

TEST(JsonSerializerTest, PopulateLeavesAbsentMembersAloneAndReplacesArraysWhole) {
    const JsonSerializer serializer;
    AbTestData data;
    data.counters = {{"kept", 1}};
    serializer.PopulateObject(R"({"levels":"x","bestPrizeOpenIndices":[7],"unknown":{"deep":[1,2]},)"
                              R"("counters":{"new":2},"singleChestSettings":{"rewardValue":3}})",
                              data);
    EXPECT_EQ(data.levels, "x");
    // The single 7 replaces all nine default elements; arrays are not merged by position. The
    // member "unknown" matches no field and is skipped together with its nested content.
    EXPECT_EQ(data.bestPrizeOpenIndices, std::vector<int>{7});
    EXPECT_EQ(data.minLevelForRateUsShowing, 2);
    EXPECT_EQ(data.controlMode, ControlMode::InvisibleStick);
    // Nested records and maps are made anew from the data: what it leaves out gets the type's defaults.
    EXPECT_EQ(data.SingleChest(), (RewardSettings{{}, {}, 3}));
    EXPECT_EQ(data.counters, (std::map<std::string, int>{{"new", 2}}));

    // Asked to reuse, the nested values are filled in place.
    JsonSettings reuse;
    reuse.objectCreation = ObjectCreationHandling::Reuse;
    AbTestData merged;
    merged.counters = {{"kept", 1}};
    JsonSerializer(reuse).PopulateObject(R"({"counters":{"new":2},"singleChestSettings":{"rewardValue":3}})", merged);
    // Filled in place, the record keeps the rewardedLoop that AbTestData gave it and changes only
    // rewardValue. The map likewise keeps "kept" and gains "new".
    EXPECT_EQ(merged.SingleChest(), (RewardSettings{{}, {ShowState::None, ShowState::FreeReward}, 3}));
    EXPECT_EQ(merged.counters, (std::map<std::string, int>{{"kept", 1}, {"new", 2}}));
}

TEST(JsonSerializerTest, CaseInsensitiveFillMatchesMembersIgnoringCase) {
    const std::string text = R"({"CONTROLMODE":"VisibleStick","levels":"exact","Levels":"other",)"
                             R"("SingleChestSettings":{"RewardValue":9}})";
    AbTestData strict;
    JsonSerializer().PopulateObject(text, strict);
    // Exact matching is the default, so CONTROLMODE counts as an unknown member and the field
    // keeps its initial value.
    EXPECT_EQ(strict.controlMode, ControlMode::InvisibleStick);
    EXPECT_EQ(strict.levels, "exact");

    JsonSettings settings;
    settings.caseInsensitiveMembers = true;
    AbTestData loose;
    JsonSerializer(settings).PopulateObject(text, loose);
    EXPECT_EQ(loose.controlMode, ControlMode::VisibleStick);
    // Both names reach the field; the later one in the data wins.
    EXPECT_EQ(loose.levels, "other");
    EXPECT_EQ(loose.SingleChest().rewardValue, 9);
}

TEST(JsonSerializerTest, BadInputNamesTheMemberAndLeavesTheTargetAlone) {
    const JsonSerializer serializer;
    struct Row {
        const char* json;
        const char* error;
    };
    // The number rows each miss for a different reason: 3000000000 is above 2147483647, 1.5 is no
    // integer, and 1e300 fits a double but not a float, whose largest value is about 3.4e38. Paths
    // join names with dots and put array positions in brackets.
    const std::vector<Row> rows = {
        {R"({"minLevelForRateUsShowing":"x"})",
         R"(minLevelForRateUsShowing: expected an integer that fits Int32, found the string "x")"},
        {R"({"minLevelForRateUsShowing":3000000000})",
         "minLevelForRateUsShowing: expected an integer that fits Int32, found the number 3000000000"},
        {R"({"minLevelForRateUsShowing":1.5})",
         "minLevelForRateUsShowing: expected an integer that fits Int32, found the number 1.5"},
        {R"({"bestPrizeOpenIndices":[1,2,null]})",
         "bestPrizeOpenIndices[2]: expected an integer that fits Int32, found null"},
        {R"({"singleChestSettings":{"rewardedLoop":[1,"Never"]}})",
         "singleChestSettings.rewardedLoop[1]: 'Never' is not a value of JsonTests.ShowState"},
        {R"({"controlSensitivityMultiplier":1e300})",
         "controlSensitivityMultiplier: the number 1e+300 does not fit a float"},
        {R"({"levels":7})", "levels: expected a string, found the number 7"},
        {R"({"counters":[]})", "counters: expected an object, found an array"},
        {R"([1])", "expected an object, found an array"},
        {R"({"levels":"a",})", "invalid JSON: parse error at line 1, column 15: syntax error while parsing "
                               "object key - unexpected '}'; expected string literal"},
    };
    for (const Row& row : rows) {
        AbTestData data;
        // Moves the target off its defaults, so a failed fill that reset the object would be
        // noticed as well as one that filled part of it. The last row names levels before its
        // syntax error, and even that value must not arrive.
        data.levels = "before";
        const AbTestData before = data;
        EXPECT_EQ(FormatErrorOf([&] { serializer.PopulateObject(row.json, data); }), row.error) << row.json;
        EXPECT_TRUE(data == before) << row.json;
    }
}

// Stores a colour as an array of four numbers. It knows nothing of where the colour stands in the
// data; the serializer adds the place to its errors.
class ColorConverter final : public Engine::Json::JsonConverterOf<Engine::Color> {
public:
    JsonValue Write(const Engine::Color& value) const override {
        return JsonValue(JsonValue::Array{value.r, value.g, value.b, value.a});
    }
    // The existing value is ignored because the array always supplies all four channels. The casts
    // are required, since a braced return does not allow narrowing from double to float.
    Engine::Color Read(const JsonValue& json, const Engine::Color& /*existing*/) const override {
        if (!json.IsArray() || json.Size() != 4) {
            // Reaches the caller as a FormatError with the place in front, for example "more[0]: a
            // colour is an array of four numbers".
            throw Runtime::InvalidCastError("a colour is an array of four numbers");
        }
        return {static_cast<float>(json[0].AsDouble()), static_cast<float>(json[1].AsDouble()),
                static_cast<float>(json[2].AsDouble()), static_cast<float>(json[3].AsDouble())};
    }
};

// Holds a colour directly and inside a vector, to show that a converter is applied to elements as
// well as to fields.
struct Palette {
    Engine::Color tint;
    std::vector<Engine::Color> more;
    BRINDLE_FIELDS(Palette, BRINDLE_FIELD(tint), BRINDLE_FIELD(more))
};

TEST(JsonSerializerTest, ConvertersHandleTheirTypeEverywhere) {
    JsonSettings settings;
    settings.converters.push_back(std::make_shared<ColorConverter>());
    const JsonSerializer serializer(settings);
    Palette palette;
    palette.tint = Engine::Color(1, 0.5F, 0, 1);
    palette.more = {Engine::Color(0, 0, 1, 0.25F)};
    const std::string text = serializer.Serialize(palette);
    EXPECT_EQ(text, R"({"tint":[1.0,0.5,0.0,1.0],"more":[[0.0,0.0,1.0,0.25]]})");
    const auto back = serializer.Deserialize<Palette>(text);
    EXPECT_TRUE(ExactlyEqual(back.tint, palette.tint));
    EXPECT_TRUE(ExactlyEqual(back.more.at(0), palette.more[0]));
    EXPECT_EQ(FormatErrorOf([&] { serializer.Deserialize<Palette>(R"({"more":[{"r":1}]})"); }),
              "more[0]: a colour is an array of four numbers");
}

TEST(JsonSerializerTest, BsonCarriesTheSameRecords) {
    const JsonSerializer serializer;
    AbTestData expected = Changed();
    // The private cache is not written, so the 99 set by Changed is expected back as the default
    // 7.
    expected.SetCache(7);
    const std::vector<std::uint8_t> bytes = serializer.SerializeBson(Changed());
    EXPECT_EQ(serializer.DeserializeBson<AbTestData>(bytes), expected);
    // JSON text may have an array at the top, but a BSON document must be an object.
    EXPECT_EQ(FormatErrorOf([&] { serializer.SerializeBson(std::vector<int>{1}); }),
              "a BSON document holds an object, not an array");
}

} // namespace
