/*
 * Gives JSON text to Template::Parse and checks both ways it can end. Content that parses is
 * instantiated, and the fields of the live components are compared with what the text said;
 * content that does not parse must throw Runtime::FormatError with a message that leads to the
 * faulty place. The small types registered first serve the reference test, where the bases a type
 * declares decide which component a field receives. The tests share no state, so each builds its
 * own content and clone.
 */
#include "AssetsFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/math/Mathf.h"

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

using AssetTypes::Ammo;
using AssetTypes::FireMode;
using AssetTypes::Gun;

using AssetTypes::Dummy;
using AssetTypes::ITarget;
using AssetTypes::Marker;

// An interface the type registry knows, a component that declares it among its bases and one that derives from it
// without declaring it, and a component whose references are of the engine's base classes and of both kinds of
// interface.
class ISighted {
public:
    virtual ~ISighted() = default;
};
BRINDLE_TYPE(ISighted, "Tests", "ISighted", Interface);

class Sight : public Behaviour, public ISighted {
public:
    BRINDLE_OBJECT(Sight)
    BRINDLE_FIELDS(Sight)
};
// Both bases are listed, so the registry accepts a Sight for a field of type Ref<ISighted>.
BRINDLE_TYPE(Sight, "Tests", "Sight", Bases<Behaviour, ISighted>);
BRINDLE_COMPONENT(Sight);

class UndeclaredSight : public Behaviour, public ISighted {
public:
    BRINDLE_OBJECT(UndeclaredSight)
    BRINDLE_FIELDS(UndeclaredSight)
};
// ISighted has to stay out of Bases here. In the reference test this component stands before
// Sight, so once it declared the interface it would be the first match for the sighted field and
// the expectation of Sight would fail.
BRINDLE_TYPE(UndeclaredSight, "Tests", "UndeclaredSight", Bases<Behaviour>);
BRINDLE_COMPONENT(UndeclaredSight);

// Each field has a different static type, so one object with several components gives a different
// answer for each of them. A field has to be listed in BRINDLE_FIELDS as well as declared for
// content to reach it by name.
class Picker : public Component {
public:
    BRINDLE_OBJECT(Picker)
    Ref<Object> object;
    Ref<Component> component;
    Ref<Behaviour> behaviour;
    Ref<ISighted> sighted;
    // The interface the type registry does not know, which makes this the one field resolved by
    // C++ conversion.
    Ref<ITarget> target;
    BRINDLE_FIELDS(Picker, BRINDLE_FIELD(object), BRINDLE_FIELD(component), BRINDLE_FIELD(behaviour),
                   BRINDLE_FIELD(sighted), BRINDLE_FIELD(target))
};
BRINDLE_TYPE(Picker, "Tests", "Picker");
BRINDLE_COMPONENT(Picker);

class TemplateTest : public AssetsTest {};

// Every kind of field value, read from content into a live component.
TEST_F(TemplateTest, FieldValuesOfEveryKindReachTheComponent) {
    // The values use different spellings on purpose of coverage: vectors as arrays and as an
    // object, curve keys as a pair and as an object, layers by name and by index. Infinity is a
    // string because JSON numbers have no form for it.
    const auto source = Template::Parse(R"({"template": {
        "name": "Turret",
        "components": [{"type": "Tests.Gun", "fields": {
            "mode": "Burst", "shots": -12, "level": 255, "power": 2.5, "precise": "-Infinity", "armed": true,
            "title": "Main", "aim": [1, 2], "cell": [3, -4], "offset": {"x": 1, "z": 3}, "extra": [1, 2, 3, 4],
            "turn": [0, 90, 0], "color": "#FF000080", "color32": [1, 2, 3], "area": [0.5, 0, 4, 2],
            "box": {"center": [1, 1, 1], "size": [2, 4, 6]}, "mask": ["Default", "UI", 3],
            "recoil": {"keys": [[0, 0], {"time": 1, "value": 2}], "postWrapMode": "PingPong"},
            "glow": {"mode": "Fixed", "colorKeys": [{"color": [0, 0, 1], "time": 0.5}],
                     "alphaKeys": [{"alpha": 0.25, "time": 1}]},
            "sequence": [3, 1, 2], "pair": [0.5, 1.5], "limit": 7, "scores": {"a": 1, "b": 2},
            "rates": {"Auto": 0.5, "4": 2}, "ammo": {"count": 30, "labels": ["x", "y"]},
            "spare": [{"count": 1}, {"weight": 3}], "reserve": {"count": 9}, "hidden": 42
        }}]}})",
                                        "Turret");
    GameObject* clone = Instantiate(source);
    // A null here would be dereferenced by the next statement, so the check has to end the test
    // and not just record a failure.
    ASSERT_NE(clone, nullptr);
    const Gun* gun = clone->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);

    EXPECT_EQ(gun->mode, FireMode::Burst);
    EXPECT_EQ(gun->shots, -12);
    EXPECT_EQ(gun->level, 255);
    EXPECT_FLOAT_EQ(gun->power, 2.5F);
    EXPECT_EQ(gun->precise, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(gun->armed);
    EXPECT_EQ(gun->title, "Main");
    EXPECT_EQ(gun->aim, Vector2(1, 2));
    EXPECT_EQ(gun->cell, Vector2Int(3, -4));
    // The content gives only x and z, and y comes out as 0.
    EXPECT_EQ(gun->offset, Vector3(1, 0, 3));
    EXPECT_EQ(gun->extra, Vector4(1, 2, 3, 4));
    // Compared by angle, not by component: q and -q are the same rotation, and the conversion from
    // Euler angles rounds.
    EXPECT_NEAR(Quaternion::Angle(gun->turn, Quaternion::Euler(0, 90, 0)), 0.0F, 1e-3F);
    EXPECT_FLOAT_EQ(gun->color.r, 1.0F);
    EXPECT_FLOAT_EQ(gun->color.b, 0.0F);
    // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(gun->color.a, 128.0F / 255.0F, 1e-6F);
    // Three numbers are enough for a colour; the alpha left out becomes 255, fully opaque.
    EXPECT_EQ(gun->color32, Color32(1, 2, 3, 255));
    EXPECT_FLOAT_EQ(gun->area.x, 0.5F);
    EXPECT_FLOAT_EQ(gun->area.height, 2.0F);
    EXPECT_EQ(gun->box.center, Vector3(1, 1, 1));
    EXPECT_EQ(gun->box.size(), Vector3(2, 4, 6));
    // Names and numbers in the list are both layer indices: Default is bit 0, UI bit 5 and the
    // plain 3 is bit 3, so 1 + 32 + 8 = 41. Were the 3 taken as a ready mask, it would set bits 0
    // and 1 and the result would be 35.
    EXPECT_EQ(gun->mask.value, (1 << 0) | (1 << 5) | (1 << 3));
    ASSERT_EQ(gun->recoil.length(), 2);
    EXPECT_EQ(gun->recoil.postWrapMode, WrapMode::PingPong);
    EXPECT_FLOAT_EQ(gun->recoil.Evaluate(1.0F), 2.0F);
    EXPECT_NEAR(gun->recoil.Evaluate(2.0F), 0.0F, 1e-5F); // ping-pong back to the first key
    EXPECT_EQ(gun->glow.mode, GradientMode::Fixed);
    // Time 0.2 lies before the only colour key (0.5) and the only alpha key (1), and evaluation
    // still takes their values instead of a default.
    EXPECT_FLOAT_EQ(gun->glow.Evaluate(0.2F).b, 1.0F);
    EXPECT_FLOAT_EQ(gun->glow.Evaluate(0.2F).a, 0.25F);
    EXPECT_EQ(gun->sequence, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(gun->pair, (std::array<float, 2>{0.5F, 1.5F}));
    EXPECT_EQ(gun->limit, 7);
    EXPECT_EQ(gun->scores, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // An enum key may be written as its name or as its number in text, since JSON keys are
    // strings: "4" arrives as FireMode::Burst.
    EXPECT_EQ(gun->rates, (std::map<FireMode, float>{{FireMode::Auto, 0.5F}, {FireMode::Burst, 2.0F}}));
    EXPECT_EQ(gun->ammo.count, 30);
    EXPECT_FLOAT_EQ(gun->ammo.weight, 1.0F) << "a field the content leaves out keeps the code's default";
    EXPECT_EQ(gun->ammo.labels, (std::vector<std::string>{"x", "y"}));
    // Has to stop the test on a wrong size, because the elements are indexed below.
    ASSERT_EQ(gun->spare.size(), 2U);
    EXPECT_EQ(gun->spare[0].count, 1);
    // The second element names only its weight; elements are filled separately, so the count given
    // to the first does not matter here.
    EXPECT_FLOAT_EQ(gun->spare[1].weight, 3.0F);
    // Reserve is checked for null before use: an object in the content has to produce an instance
    // for it to point to.
    ASSERT_NE(gun->reserve, nullptr);
    EXPECT_EQ(gun->reserve->count, 9);
    EXPECT_EQ(gun->Hidden(), 42) << "a private field marked SerializedPrivate is stored";
}

// One faulty document and the trace it must leave. The expected text is searched for anywhere in
// the message, so it may start in the middle of a path and leave out the part that does not
// matter.
struct BadContent {
    const char* title;
    const char* json;
    // A part of the error text; every message also names the file.
    const char* expected;
};

TEST_F(TemplateTest, MalformedContentIsAFormatErrorNamingFileAndPosition) {
    // Positions are paths from the document's root with list elements counted from 0: in "spare":
    // [{}, {"count": true}] the first element is fine, so the error is at spare[1].count. Content
    // may use the short type name Gun, while messages give the full Tests.Gun. Most cases hold a
    // single fault, so the message can only be about that one; level 256, for example, is just one
    // past the 255 that the previous test reads successfully.
    const std::vector<BadContent> cases = {
        {"invalid JSON gives the parser's line", "{\"template\": {\n  \"name\": }}",
         "not valid JSON: parse error at line 2"},
        {"a misspelt object member", R"({"template": {"chlidren": []}})",
         "template.chlidren: not a member of an object"},
        {"an unknown component type", R"({"template": {"components": [{"type": "Tests.Gnu"}]}})",
         "template.components[0].type: there is no component type 'Tests.Gnu'"},
        {"an unknown field", R"({"template": {"components": [{"type": "Gun", "fields": {"shotz": 1}}]}})",
         "template.components[0].fields.shotz: Tests.Gun has no field 'shotz'"},
        {"a field that is not stored", R"({"template": {"components": [{"type": "Gun", "fields": {"cache": 1}}]}})",
         "fields.cache: the field 'cache' of Tests.Gun is not stored"},
        {"an enum name that does not exist",
         R"({"template": {"components": [{"type": "Gun", "fields": {"mode": "Burstt"}}]}})",
         "fields.mode: 'Burstt' is not a value of Tests.FireMode"},
        {"a number out of its type's range",
         R"({"template": {"components": [{"type": "Gun", "fields": {"level": 256}}]}})",
         "fields.level: the number 256 is out of the range"},
        {"text where a number belongs", R"({"template": {"components": [{"type": "Gun", "fields": {"shots": "12"}}]}})",
         "fields.shots: expected a whole number, found a string"},
        {"a vector of the wrong length",
         R"({"template": {"components": [{"type": "Gun", "fields": {"offset": [1, 2]}}]}})",
         "fields.offset: expected a Vector3 as an array of 3 numbers, found 2"},
        {"a bad element deep in a list",
         R"({"template": {"components": [{"type": "Gun", "fields": {"spare": [{}, {"count": true}]}}]}})",
         "fields.spare[1].count: expected a whole number, found true"},
        {"a reference to an object the template lacks",
         R"({"template": {"components": [{"type": "Gun", "fields": {"target": {"ref": "Barrel"}}}]}})",
         "fields.target: the template has no object 'Barrel'"},
        {"a reference to a component the object lacks",
         R"({"template": {"components": [{"type": "Gun", "fields": {"partner": {"ref": ""}}}],
             "children": [{"name": "Other", "components": [{"type": "Gun",
                 "fields": {"partner": {"ref": "", "component": "Dummy"}}}]}]}})",
         "template.children[0].components[0].fields.partner: the object '' has no component 'Dummy'"},
        {"a named component of the wrong type",
         R"({"template": {"components": [{"type": "Marker"},
             {"type": "Gun", "fields": {"partner": {"ref": "", "component": "Marker"}}}]}})",
         "the component 'Marker' is not a Tests.Gun"},
        {"an asset that does not exist",
         R"({"template": {"components": [{"type": "Gun", "fields": {"material": {"asset": "Materials/None"}}}]}})",
         "fields.material: there is no Engine.Material at the resource path 'Materials/None'"},
        {"disabling a component that is no behaviour",
         R"({"template": {"components": [{"type": "Marker", "enabled": false}]}})",
         "template.components[0].enabled: Tests.Marker is not a Behaviour"},
        {"a layer name that does not exist", R"({"template": {"layer": "Nowhere"}})",
         "template.layer: there is no layer \"Nowhere\""},
        {"a zero rotation", R"({"template": {"transform": {"rotation": [0, 0, 0, 0]}}})",
         "template.transform.rotation: a rotation needs a quaternion of non-zero, finite length"},
        {"children that are no list", R"({"template": {"children": {"name": "x"}}})",
         "template.children: expected an array of objects, found an object"},
        {"a misspelt member of a gradient's colour key",
         R"({"template": {"components": [{"type": "Gun", "fields": {"glow": {"colorKeys": [{"tim": 1}]}}}]}})",
         "fields.glow.colorKeys[0].tim: GradientColorKey has no field 'tim'"},
        {"an alpha key's value of the wrong kind",
         R"({"template": {"components": [{"type": "Gun", "fields": {"glow": {"alphaKeys": [{}, {"alpha": "x"}]}}}]}})",
         "fields.glow.alphaKeys[1].alpha: expected a number, found a string"},
        {"a member given twice", R"({"template": {"name": "A", "active": true, "name": "B"}})",
         "template.name: the member 'name' is given twice in one object"},
        {"a field given twice, deep in a list",
         R"({"template": {"children": [{}, {"components": [{"type": "Gun", "fields": {"shots": 1, "shots": 2}}]}]}})",
         "template.children[1].components[0].fields.shots: the member 'shots' is given twice in one object"},
    };
    for (const BadContent& c : cases) {
        SCOPED_TRACE(c.title);
        try {
            // The third argument is the path that the message has to begin with.
            Template::Parse(c.json, "Bad", "Prefabs/Bad.json");
            // Reached only when Parse returned normally. The failure is not fatal, so the
            // remaining cases still run; an exception of another type would leave the loop and
            // fail the whole test.
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            const std::string message = error.what();
            // With a start position of 0, rfind can match only at the very beginning, which makes
            // this a prefix test.
            EXPECT_EQ(message.rfind("Prefabs/Bad.json: ", 0), 0U) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

// A reference without a component name takes the object's first component that is of the field's type: for the
// engine's classes by what every component is (the Transform first), for registered types by the bases their
// registrations declare, and for an interface the type registry does not know by the C++ conversion.
TEST_F(TemplateTest, AReferenceTakesTheFirstComponentOfItsFieldsType) {
    // The order of the child's components is what the test depends on, as unsuitable ones stand
    // before the right one. For behaviour, Marker is passed over and UndeclaredSight taken; for
    // sighted, both of these are passed over and Sight taken; for target, the search has to go on
    // to Dummy at the end.
    const auto source = Template::Parse(R"({"template": {
        "components": [{"type": "Picker", "fields": {
            "object": {"ref": "Parts"}, "component": {"ref": "Parts"}, "behaviour": {"ref": "Parts"},
            "sighted": {"ref": "Parts"}, "target": {"ref": "Parts"}}}],
        "children": [{"name": "Parts", "components": [
            {"type": "Marker"}, {"type": "UndeclaredSight"}, {"type": "Sight"}, {"type": "Dummy"}]}]}})",
                                        "Picker");
    GameObject* clone = Instantiate(source);
    ASSERT_NE(clone, nullptr);
    const Picker* picker = clone->GetComponent<Picker>();
    GameObject* parts = clone->transform()->Find("Parts")->gameObject();
    EXPECT_EQ(picker->object.Get(), parts) << "an Object reference to an object is the object itself";
    EXPECT_EQ(picker->component.Get(), parts->transform()) << "every object's first component is its Transform";
    EXPECT_EQ(picker->behaviour.Get(), parts->GetComponent<UndeclaredSight>());
    EXPECT_EQ(picker->sighted.Get(), parts->GetComponent<Sight>()) << "only the declared base counts";
    // The cast gives the address of the ITarget part inside Dummy, which need not be the address
    // of the Dummy itself.
    EXPECT_EQ(picker->target.Get(), static_cast<ITarget*>(parts->GetComponent<Dummy>()));

    // The fields member is a complete JSON object that is pasted into the document as the Picker's
    // "fields" value.
    struct Case {
        const char* fields;
        const char* expected;
    };
    // Naming a component turns the search off: Parts also holds an UndeclaredSight, which would
    // suit the behaviour field, but asking for Marker is still an error. The last expected text
    // ends before the type's name, so the wording for an interface unknown to the registry is left
    // open.
    const std::vector<Case> cases = {
        {R"({"behaviour": {"ref": "Parts", "component": "Marker"}})",
         "fields.behaviour: the component 'Marker' is not a Engine::Behaviour"},
        {R"({"sighted": {"ref": "Parts", "component": "UndeclaredSight"}})",
         "fields.sighted: the component 'UndeclaredSight' is not a Tests.ISighted"},
        {R"({"target": {"ref": "Parts", "component": "Sight"}})", "fields.target: the component 'Sight' is not a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            // The first piece is made a std::string because two plain character pointers cannot be
            // added.
            Template::Parse(std::string(R"({"template": {"components": [{"type": "Picker", "fields": )") + c.fields +
                                R"(}], "children": [{"name": "Parts", "components": [
                                    {"type": "Marker"}, {"type": "UndeclaredSight"}, {"type": "Sight"}]}]}})",
                            "Picker");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// Two depths are tried. The first is so extreme that a reader recursing once per level could run
// out of stack, and only the exception's type is checked. The second goes just past the limit and
// checks that the message names it.
TEST_F(TemplateTest, DeeplyNestedContentIsRefusedWithoutExhaustingTheStack) {
    std::string deep = R"({"template": )";
    std::string tail;
    // Every opening piece gets its closing piece in tail, so the text is well-formed JSON and
    // depth is the only thing wrong with it. As all closing pieces are alike, their order is of no
    // concern.
    for (int i = 0; i < 100000; ++i) {
        deep += R"({"children": [)";
        tail += "]}";
    }
    deep += "{}" + tail + "}";
    EXPECT_THROW(Template::Parse(deep, "Deep"), Runtime::FormatError);

    // The root object is left open after its name so that the loop can go on with a "children"
    // member inside it.
    std::string objects = R"({"template": {"name": "0")";
    std::string close;
    // The root and 70 descendants make 71 nested objects, a few more than the 64 levels allowed.
    // Each round opens one child and leaves it open, and close collects the matching brackets.
    for (int i = 1; i <= 70; ++i) {
        objects += R"(, "children": [{"name": ")" + std::to_string(i) + "\"";
        close += "}]";
    }
    objects += close + "}}";
    try {
        Template::Parse(objects, "Deep");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::FormatError& error) {
        // Checking the text shows that the depth limit refused the content and not, say, a slip in
        // the brackets built above.
        EXPECT_NE(std::string(error.what()).find("nested deeper than 64 levels"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Engine::Testing
