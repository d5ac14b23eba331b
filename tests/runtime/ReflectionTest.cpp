/*
 * Checks the field tables that records declare inside their own classes, and the functions that
 * use them. The sample records cover inheritance, a hidden name, private fields, tags, JSON names,
 * an empty table and a repeated field. FieldsOf and FindField describe fields without needing an
 * object, while ForEachField and VisitField take one and hand a visitor the field together with a
 * reference to the member.
 */
#include "runtime/Reflection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Records {

struct CacheTag {};

class Settings {
public:
    int id = 1;
    std::string title = "grinder";
    int level = 2;

    float Hidden() const { return hidden; }

private:
    float hidden = 0.5F;
    // Being inside the class, the table can name the private member too. The order written here is
    // the order in which the fields are reported.
    BRINDLE_FIELDS(Settings, BRINDLE_FIELD(id), BRINDLE_FIELD(title), BRINDLE_FIELD(level),
                   BRINDLE_FIELD(hidden, Private, SerializedPrivate))
};
BRINDLE_TYPE(Settings, "Records", "Settings");

class LevelSettings : public Settings {
public:
    std::vector<int> values = {3, 4};
    // An object of this class holds two fields called level, the base's 2 and this 9, and the
    // table keeps both.
    int level = 9; // hides the base's field of the same name

    int Secret() const { return secret; }

private:
    int secret = 7;
    std::string cache = "c";
    // The four fields listed here join the four of Settings, which makes eight in all.
    BRINDLE_DERIVED_FIELDS(LevelSettings, Settings, BRINDLE_FIELD(values), BRINDLE_FIELD(level),
                           BRINDLE_FIELD(secret, Private, JsonNamed),
                           BRINDLE_FIELD(cache, Private, NotSerialized, Tags<CacheTag>))
};
BRINDLE_TYPE(LevelSettings, "Records", "LevelSettings", Bases<Settings>);

// The repeated field does not stop this from compiling. The error comes at run time, when the
// table is asked for.
struct Twice {
    int a = 0;
    BRINDLE_FIELDS(Twice, BRINDLE_FIELD(a), BRINDLE_FIELD(a))
};

struct Empty {
    BRINDLE_FIELDS(Empty)
};

class Manifest {
public:
    int version = 0;
    int percent = 0;

private:
    int etag = 0;
    BRINDLE_FIELDS(Manifest, BRINDLE_FIELD(version, JsonName("config_version")), BRINDLE_FIELD(percent),
                   BRINDLE_FIELD(etag, Private, JsonName("ETag")))
};

} // namespace Records

namespace Runtime {
namespace {

using Records::LevelSettings;

// A small generic codec: what a JSON writer does with a table.
struct TextWriter {
    std::vector<std::string> out;
    // Called once for each field, with T deduced from the member. The branches need if constexpr
    // because std::to_string takes neither a string nor a vector, so a plain if would not compile.
    // Other types go through std::to_string, which gives 0.5F as 0.500000.
    template <class Field, class T> void operator()(const Field& field, const T& value) {
        std::string text;
        if constexpr (std::is_same_v<T, std::string>) {
            text = value;
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            for (int each : value) {
                text += std::to_string(each) + ";";
            }
        } else {
            text = std::to_string(value);
        }
        out.push_back(std::string(field.Name()) + "=" + text);
    }
};

// Packs name, type, declaring class and access into one string, such as "hidden:Single@Settings
// private". The declaring class is what tells the two level fields apart.
std::vector<std::string> Describe(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> result;
    for (const FieldInfo* field : fields) {
        result.push_back(std::string(field->Name()) + ":" + field->FieldType().Name() + "@" +
                         field->DeclaringType().Name() + (field->IsPublic() ? "" : " private"));
    }
    return result;
}

TEST(ReflectionTest, DerivedTableListsBaseFieldsFirst) {
    EXPECT_EQ(Describe(FieldsOf<LevelSettings>()),
              (std::vector<std::string>{"id:Int32@Settings", "title:String@Settings", "level:Int32@Settings",
                                        "hidden:Single@Settings private", "values:Int32[]@LevelSettings",
                                        "level:Int32@LevelSettings", "secret:Int32@LevelSettings private",
                                        "cache:String@LevelSettings private"}));
    // OwnFirst swaps the two groups but keeps the order inside each.
    EXPECT_EQ(Describe(FieldsOf<LevelSettings>(FieldOrder::OwnFirst)),
              (std::vector<std::string>{"values:Int32[]@LevelSettings", "level:Int32@LevelSettings",
                                        "secret:Int32@LevelSettings private", "cache:String@LevelSettings private",
                                        "id:Int32@Settings", "title:String@Settings", "level:Int32@Settings",
                                        "hidden:Single@Settings private"}));
    EXPECT_EQ(FieldsOf<Records::Settings>().size(), 4u);
    EXPECT_TRUE(FieldsOf<Records::Empty>().empty());
    Records::Empty empty;
    // With no fields the visitor must not be called at all, and the lookup by name below returns
    // false.
    ForEachField(
        empty, [](const auto&, auto&) { FAIL() << "visited"; }, FieldOrder::OwnFirst);
    EXPECT_FALSE(VisitField(empty, "a", [](const auto&, auto&) { FAIL() << "visited"; }));
}

TEST(ReflectionTest, FieldsCarryTheirAttributes) {
    struct Row {
        std::string name;
        FieldAttribute attributes;
        bool cacheTag;
    };
    const std::vector<Row> rows = {
        {"id", FieldAttribute::None, false},
        {"hidden", FieldAttribute::SerializedPrivate, false},
        {"secret", FieldAttribute::JsonNamed, false},
        {"cache", FieldAttribute::NotSerialized, true},
    };
    for (const Row& row : rows) {
        // "id" and "hidden" belong to the base, so this also checks that inherited fields are
        // found and keep their attributes.
        const FieldInfo* field = FindField<LevelSettings>(row.name);
        ASSERT_NE(field, nullptr) << row.name;
        EXPECT_EQ(field->Attributes(), row.attributes) << row.name;
        EXPECT_EQ(field->HasTag<Records::CacheTag>(), row.cacheTag) << row.name;
    }
    EXPECT_TRUE(FindField<LevelSettings>("hidden")->HasAttribute(FieldAttribute::SerializedPrivate));
    EXPECT_FALSE(FindField<LevelSettings>("hidden")->HasAttribute(FieldAttribute::NotSerialized));
    EXPECT_EQ(FindField<LevelSettings>("nothing"), nullptr);
    // The hiding field wins a lookup by name.
    EXPECT_EQ(&FindField<LevelSettings>("level")->DeclaringType(), &TypeOf<LevelSettings>());
}

// A field without a JSON name reports its own name instead, so the text alone cannot tell the two
// cases apart; HasJsonName does.
TEST(ReflectionTest, JsonNamesReplaceTheFieldNameForTheJsonLibrariesOnly) {
    struct Row {
        std::string field;
        std::string jsonName;
        bool renamed;
    };
    const std::vector<Row> rows = {
        {"version", "config_version", true},
        {"percent", "percent", false},
        {"etag", "ETag", true},
    };
    for (const Row& row : rows) {
        const FieldInfo* field = FindField<Records::Manifest>(row.field);
        ASSERT_NE(field, nullptr) << row.field;
        EXPECT_EQ(field->JsonName(), row.jsonName) << row.field;
        EXPECT_EQ(field->HasJsonName(), row.renamed) << row.field;
    }
    // Lookups by name stay by the field's own name.
    EXPECT_EQ(FindField<Records::Manifest>("config_version"), nullptr);
    EXPECT_FALSE(FindField<Records::Manifest>("etag")->IsPublic());
}

TEST(ReflectionTest, VisitorsReadAndWriteThroughTheMembers) {
    LevelSettings record;
    TextWriter writer;
    // The results are read from writer afterwards, so the visitor must be used in place and not
    // copied.
    ForEachField(static_cast<const LevelSettings&>(record), writer);
    EXPECT_EQ(writer.out, (std::vector<std::string>{"id=1", "title=grinder", "level=2", "hidden=0.500000",
                                                    "values=3;4;", "level=9", "secret=7", "cache=c"}));

    // Writing by member name, as the A/B fill does; private fields included.
    EXPECT_TRUE(VisitField(record, "secret", [](const auto&, auto& ref) {
        // The field is picked by name at run time, so the lambda is compiled for the other field
        // types too. Without this test the assignment would not compile for the vector.
        if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, int>) {
            ref = 42;
        }
    }));
    EXPECT_EQ(record.Secret(), 42);
    EXPECT_TRUE(VisitField(record, "level", [](const auto&, auto& ref) {
        if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, int>) {
            ref = 11;
        }
    }));
    // The name reaches only the derived field: 9 becomes 11 while the base's level, read through
    // the cast below, stays 2.
    EXPECT_EQ(record.level, 11);
    EXPECT_EQ(static_cast<Records::Settings&>(record).level, 2);
    EXPECT_FALSE(VisitField(record, "nothing", [](const auto&, auto&) { FAIL() << "visited"; }));

    // The typed field's own accessors.
    EXPECT_TRUE(VisitField(record, "hidden", [&record](const auto& field, auto& ref) {
        if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, float>) {
            // Set and Get take the record itself and do not use ref, which serves only to find the
            // type. Hidden() below confirms that the private member was written.
            field.Set(record, 2.5F);
            EXPECT_EQ(field.Get(record), 2.5F);
        }
    }));
    EXPECT_EQ(record.Hidden(), 2.5F);
}

TEST(ReflectionTest, ConstRecordsGiveConstReferences) {
    const LevelSettings record;
    int visited = 0;
    ForEachField(
        record,
        [&](const auto&, auto& ref) {
            // The parameter is a plain auto&, so the const can only come from the record. This is
            // checked at compile time for each field type.
            static_assert(std::is_const_v<std::remove_reference_t<decltype(ref)>>);
            ++visited;
        },
        FieldOrder::OwnFirst);
    // Four fields from Settings and four of its own, with both level fields counted.
    EXPECT_EQ(visited, 8);
}

TEST(ReflectionTest, ARecordListingAFieldTwiceIsRefused) {
    // The cast to void drops the result, as only the exception matters.
    EXPECT_THROW((void)FieldsOf<Records::Twice>(), InvalidOperationError);
}

} // namespace
} // namespace Runtime
