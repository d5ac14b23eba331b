/*
 * Checks how values are turned into storable text or slots and back: typed JSON values,
 * dictionaries kept as two lists, field differences between two objects, and values stored by
 * kind. The tests play the engine's part by filling the stored fields and calling
 * OnAfterDeserialize() by hand. Settings is the sample object whose tagged fields the difference
 * search compares, and the log capture shows which steps report something.
 */
#include "framework/data/serialization/Serialization.h"

#include "runtime/Errors.h"
#include "tests/framework/data/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SerializationTests {

// An empty tag type. It holds no data and only marks the fields that DiffFields<Tuned>() compares.
struct Tuned {};

// The gap between the numbers is useful: High is 2 but stands second, so a test can tell a stored
// value from a stored position.
enum class Level { Low = 0, High = 2 };
BRINDLE_ENUM(Level, "SerializationTests", "Level", Low, High);

struct Settings {
    float speed = 1;
    std::vector<int> steps{1, 2};
    std::string label = "a";
    // The label carries no tag, so a change to it must not show up as a difference.
    BRINDLE_FIELDS(Settings, BRINDLE_FIELD(speed, Tags<Tuned>), BRINDLE_FIELD(steps, Tags<Tuned>), BRINDLE_FIELD(label))
};
BRINDLE_TYPE(Settings, "SerializationTests", "Settings");

} // namespace SerializationTests

namespace {

using Modules::General::SerializableDictionary;
using namespace Serialization;
using SerializationTests::Settings;
using SerializationTests::Tuned;

class SerializationTest : public DataTests::LogCaptureTest {};

TEST_F(SerializationTest, JsonSerializedValuesSurviveAStoreAndRestore) {
    JSONSerializedValue original;
    original.SetValue(std::vector<int>{3, 1, 2});
    // SetValue() fills both text fields at once, so they can be read before OnBeforeSerialize()
    // has run.
    EXPECT_EQ(original.json, "[3,1,2]");
    EXPECT_EQ(original.type, "int[]");
    original.OnBeforeSerialize();

    // What the engine stores is the two text fields; a new object restored from them reads the value back.
    JSONSerializedValue restored;
    restored.json = original.json;
    restored.type = original.type;
    restored.OnAfterDeserialize();
    ASSERT_NE(restored.Value<std::vector<int>>(), nullptr);
    EXPECT_EQ(*restored.Value<std::vector<int>>(), (std::vector<int>{3, 1, 2}));

    JSONSerializedValue empty;
    empty.type = "int[]";
    // A type name without any text restores to no value, and does so without throwing.
    empty.OnAfterDeserialize();
    EXPECT_FALSE(empty.HasValue());

    JSONSerializedValue unknown;
    unknown.json = "1";
    unknown.type = "No.Such.Type";
    unknown.OnAfterDeserialize();
    EXPECT_FALSE(unknown.HasValue());
    // The count covers the test so far, so the empty text and the unknown type cause one warning
    // between them.
    EXPECT_EQ(Warnings().size(), 1u);

    JSONSerializedValue untyped;
    untyped.json = R"({"k":[1]})";
    // Without a type name the text is still parsed, into a generic value tree that can be searched
    // by key.
    untyped.OnAfterDeserialize();
    ASSERT_NE(untyped.Value<Vantry::Value>(), nullptr);
    EXPECT_EQ(untyped.Value<Vantry::Value>()->Find("k")->Kind(), Vantry::ValueKind::List);
}

TEST_F(SerializationTest, DictionariesAreRebuiltFromTheirLists) {
    SerializableDictionary<std::string, int> table;
    table.keysList = {"a", "b", "a"};
    table.valuesList = {1, 2, 3};
    // The lists are paired by position and a later duplicate wins: "a" is first 1 and then 3,
    // which leaves two entries.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(table["a"], 3);
    EXPECT_EQ(table["b"], 2);
    table.keysList = {"a", "b"};
    table.valuesList = {1};
    // Rebuilding starts from nothing and stops at the shorter list. "b" has no partner now, and
    // its earlier value 2 is gone as well.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Keys(), std::vector<std::string>{"a"});
    // Reading an absent key throws, unlike std::map, which would insert it. Get() takes a fallback
    // for that case.
    EXPECT_THROW(table["b"], Runtime::KeyNotFoundError);
    EXPECT_EQ(table.Get("b", 9), 9);
    table.Add("c", 4);
    EXPECT_THROW(table.Add("c", 5), Runtime::ArgumentError);
    EXPECT_TRUE(table.ContainsValue(4));
    EXPECT_TRUE(table.Remove("c"));
    // The live map is not written back to the lists.
    EXPECT_EQ(table.keysList.size(), 2u);
}

TEST_F(SerializationTest, DiffFieldsFindsChangedMarkedFieldsAndAppliesThem) {
    const Settings reference;
    EXPECT_TRUE((SerializeUtility::DiffFields<Tuned>(reference, reference)).empty());
    EXPECT_TRUE(log->Messages(Engine::LogType::Log).empty());

    Settings changed;
    changed.speed = 2.5F;
    changed.label = "unmarked";
    // The tagged steps are equal and the changed label is untagged, so only speed is left. The
    // text holds the second argument's value, which makes the result a change from the reference
    // to the changed object.
    const std::vector<SerializedField> differences = SerializeUtility::DiffFields<Tuned>(reference, changed);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, "speed");
    EXPECT_EQ(differences[0].jsonValue, "2.5");
    EXPECT_EQ(log->Messages(Engine::LogType::Log), std::vector<std::string>{"speed : 2.5"});

    Settings target;
    differences[0].ApplyValue(&target);
    EXPECT_EQ(target.speed, 2.5F);
    // JSON that does not fit the field's type leaves the field as it was.
    SerializedField{"steps", R"("not a list")"}.ApplyValue(&target);
    EXPECT_EQ(target.steps, (std::vector<int>{1, 2}));
    SerializedField{"missing", "1"}.ApplyValue(&target);
    // Neither an unknown field name nor a null target may throw. The type is spelled out here
    // because it cannot be deduced from nullptr.
    SerializedField{"speed", "1"}.ApplyValue<Settings>(nullptr);
}

TEST_F(SerializationTest, SerializedValuesKeepTheirKindsSlot) {
    const SerializedValue number(5, "n");
    EXPECT_EQ(number.parameterType, SerializedType::Integer);
    EXPECT_EQ(std::get<std::int32_t>(number.Value()), 5);
    const SerializedValue text(std::string("t"), "s");
    EXPECT_EQ(std::get<std::string>(text.Value()), "t");
    const SerializedValue level(SerializationTests::Level::High, "level");
    EXPECT_EQ(level.intValue, 2);

    // A value made from a type alone has its kind fixed but holds nothing yet; SetValue() then
    // accepts only a payload of that kind.
    SerializedValue flag(Runtime::TypeOf<bool>(), "flag");
    flag.SetValue(SerializedValue::Payload(true));
    EXPECT_TRUE(std::get<bool>(flag.Value()));
    EXPECT_THROW(flag.SetValue(SerializedValue::Payload(std::string("x"))), Runtime::InvalidCastError);
    // A double has no kind of its own here, so construction already throws.
    EXPECT_THROW(SerializedValue(Runtime::TypeOf<double>(), "d"), Runtime::KeyNotFoundError);

    SerializedValue label(Runtime::TypeOf<std::string>(), "label");
    label.SetValue(SerializedValue::Payload(std::string("x")));
    // An empty payload is no mismatch: it resets the text to an empty string.
    label.SetValue(SerializedValue::Payload());
    EXPECT_EQ(label.stringValue, "");
    SerializedValue generic;
    generic.SetValue(SerializedValue::Payload(1.0F));
    // A default-made value has no kind, so the float is not kept and reading gives the empty
    // alternative, without an exception.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(generic.Value()));
}

} // namespace
