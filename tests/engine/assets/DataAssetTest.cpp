/*
 * Loads data asset documents into typed records, creates records without a file, and checks the
 * error text for malformed documents. The cases use the Arsenal type, which can be asked for by
 * its short or its qualified name. Documents reach the loader through Resources, so a file has to
 * be written or added before the load that reads it.
 */
#include "AssetsFixture.h"
#include "TestMedia.h"

namespace Engine::Testing {
namespace {

using AssetTypes::Arsenal;
using AssetTypes::FireMode;

class DataAssetTest : public AssetsTest {};

TEST_F(DataAssetTest, ADataAssetFileFillsARecordOfItsType) {
    Write("Data/Targets/weights.csv", "from,to,weight\nA,B,2\n");
    Write("Data/Arsenal.json", R"({
        // Comments are allowed in content.
        "dataAsset": "Tests.Arsenal",
        "fields": {
            "modes": ["Burst", "Idle", 1],
            "ammo": {"count": 12},
            "falloff": [[0, 1, 0, -1], [1, 0, -1, 0]],
            "table": {"asset": "Data/Targets/weights"},
            "prizes": ["Prizes/Coins", "Prizes/Gems"]
        }})");
    const auto arsenal = Resources::Load<Arsenal>("Data/Arsenal");
    // Stops the test on a failed load, since the following lines dereference the pointer.
    ASSERT_NE(arsenal, nullptr);
    EXPECT_EQ(arsenal->name(), "Arsenal");
    EXPECT_EQ(arsenal->title, "default") << "a field the file leaves out keeps the code's default";
    // The file mixes names with a number: "Burst" and "Idle" are looked up by name, while 1
    // becomes FireMode::Auto.
    EXPECT_EQ(arsenal->modes, (std::vector<FireMode>{FireMode::Burst, FireMode::Idle, FireMode::Auto}));
    EXPECT_EQ(arsenal->ammo.count, 12);
    // The curve falls from 1 at 0 to 0 at 1 with equal slopes on the inside, so halfway it is 0.5.
    EXPECT_FLOAT_EQ(arsenal->falloff.Evaluate(0.5F), 0.5F);
    ASSERT_NE(arsenal->table, nullptr);
    // Compares pointers, not text: the reference inside the record and a direct load of the same
    // path must give one shared asset.
    EXPECT_EQ(arsenal->table, Resources::Load<TextAsset>("Data/Targets/weights"));
    EXPECT_EQ(arsenal->table->text(), "from,to,weight\nA,B,2\n");
    EXPECT_EQ(arsenal->prizes, (std::vector<std::string>{"Prizes/Coins", "Prizes/Gems"}));
}

TEST_F(DataAssetTest, InstancesAreMadeByTypeAndByName) {
    const auto made = ScriptableObject::CreateInstance<Arsenal>();
    EXPECT_EQ(made->title, "default");
    const auto named = ScriptableObject::CreateInstance("Arsenal");
    ASSERT_NE(std::dynamic_pointer_cast<Arsenal>(named), nullptr);
    // The first instance is still held by named, so a new one cannot reuse its address and pass
    // for the same object.
    EXPECT_NE(named, ScriptableObject::CreateInstance("Tests.Arsenal")) << "every call makes a new instance";
    // An unknown type name gives null here instead of an exception, so callers that create by name
    // have to test the result.
    EXPECT_EQ(ScriptableObject::CreateInstance("Tests.Nothing"), nullptr);

    made->title = "changed";
    const Arsenal copy(*made);
    EXPECT_EQ(copy.title, "changed");
    // The copy constructor takes over the field values but not the identity: the copy gets an
    // instance ID of its own.
    EXPECT_NE(copy.GetInstanceID(), made->GetInstanceID());
}

TEST_F(DataAssetTest, BadDataAssetFilesNameTheProblem) {
    struct Case {
        const char* title;
        const char* json;
        const char* expected;
    };
    // The expected texts start with the file and go on with the path of the faulty member, down to
    // nested ones such as fields.ammo.count, so an author can find the spot without a line number.
    const std::vector<Case> cases = {
        {"an unknown type", R"({"dataAsset": "Tests.Arsenall"})",
         "Data/X.json: dataAsset: there is no data asset type 'Tests.Arsenall'"},
        {"a member besides the fields", R"({"dataAsset": "Arsenal", "feilds": {}})",
         "Data/X.json: feilds: not a member of a data asset document"},
        {"a reference to a scene object", R"({"dataAsset": "Arsenal", "fields": {"owner": {"ref": "A"}}})",
         "Data/X.json: fields.owner: object references are only allowed inside templates"},
        {"a value of the wrong kind", R"({"dataAsset": "Arsenal", "fields": {"ammo": {"count": {"ref": "A"}}}})",
         "Data/X.json: fields.ammo.count: expected a whole number, found an object"},
        {"an asset of another type", R"({"dataAsset": "Arsenal", "fields": {"table": {"asset": "Data/Picture"}}})",
         "Data/X.json: fields.table: there is no Engine.TextAsset at the resource path 'Data/Picture'"},
        {"an asset reference without a path", R"({"dataAsset": "Arsenal", "fields": {"table": {"path": "x"}}})",
         "Data/X.json: fields.table.path: not a member of an asset reference"},
        {"a field given twice", R"({"dataAsset": "Arsenal", "fields": {"title": "A", "title": "B"}})",
         "Data/X.json: fields.title: the member 'title' is given twice in one object"},
    };
    // Makes the path in the wrong-type case exist, so that reference fails because the asset is a
    // picture and not because nothing is there.
    Write("Data/Picture.png", Media::Png(1, 1, 0, {{0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The cases reuse one path, so each load has to read the document just added and not the
        // one from the case before.
        Resources::AddFile("Data/X.json", c.json);
        try {
            Resources::LoadOrThrow<Arsenal>("Data/X");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            // Searches for the text inside the message, so words around it may change without
            // breaking the case.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Engine::Testing
