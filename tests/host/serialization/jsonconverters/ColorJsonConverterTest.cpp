// The colour converter as the host's JSON text serializer uses it: a colour is written as its four members in
// order, read back whatever their order (other members ignored), and a missing, misspelt or non-numeric member or
// a colour that is no object fails naming what is wrong.

#include "engine/core/math/Color.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/serialization/SerializableTypes.h"
#include "host/storage/DataModel.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HostTests {

class Paint final : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Paint)
    Engine::Color color;
    BRINDLE_FIELDS(Paint, BRINDLE_FIELD(color))
};
BRINDLE_TYPE(Paint, "HostTests", "Paint", Bases<Modules::Zellum::Storage::DataModel>);

namespace {

using Modules::Zellum::Serialization::JsonTextSerializer;
using Modules::Zellum::Serialization::SerializableTypes;

TEST(ColorJsonConverterTest, TheColourIsWrittenAsFourMembersAndReadOnlyWithAllFour) {
    SerializableTypes::Register<Paint>();
    JsonTextSerializer json;
    Paint paint;
    paint.color = Engine::Color(1.0F, 0.5F, 0.0F, 1.0F);
    EXPECT_EQ(json.Serialize(paint), R"({"color":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}})");
    const auto back = std::dynamic_pointer_cast<Paint>(
        json.Deserialize(R"({"color":{"a":0.25,"b":0.5,"g":0.75,"r":1,"x":9}})", Runtime::TypeOf<Paint>()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->color.r, 1.0F);
    EXPECT_EQ(back->color.g, 0.75F);
    EXPECT_EQ(back->color.b, 0.5F);
    EXPECT_EQ(back->color.a, 0.25F);

    struct Row {
        std::string text;
        std::string error;
    };
    const std::vector<Row> rows = {
        {R"({"color":{"r":1,"g":0.5,"b":0}})", R"(color: a colour needs the member "a")"},
        {R"({"color":{"r":1,"g":"x","b":0,"a":1}})", R"(color: the colour member "g" is a string, not a number)"},
        {R"({"color":{"R":1,"g":0.5,"b":0,"a":1}})", R"(color: a colour needs the member "r")"},
        {R"({"color":[1,0.5,0,1]})", "color: a colour is an object, not an array"},
    };
    for (const Row& row : rows) {
        try {
            json.Deserialize(row.text, Runtime::TypeOf<Paint>());
            ADD_FAILURE() << row.text;
        } catch (const Runtime::FormatError& error) {
            EXPECT_EQ(error.Message(), row.error);
        }
    }
}

} // namespace
} // namespace HostTests
