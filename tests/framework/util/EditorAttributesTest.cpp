/*
 * Checks that markers attached to fields in a reflection table can be found by type, that a few
 * constant strings keep their text, and that the target settings are read from a data asset.
 * MarkedRecord and Zone exist only to give the marker lookups something to inspect. The settings
 * tests supply resources first and then read static properties, so their fixture drops the
 * settings instance and the resources after each test.
 */
#include "engine/assets/Resources.h"
#include "framework/data/assets/AssetLink.h"
#include "framework/data/assets/ResourceLinkAttribute.h"
#include "framework/util/ButtonAttribute.h"
#include "framework/util/Constants.h"
#include "framework/util/EnumArrayAttribute.h"
#include "framework/util/EnumFlagsAttribute.h"
#include "framework/util/OverrideAttribute.h"
#include "framework/util/PropertyValueAttribute.h"
#include "framework/util/SceneNameAttribute.h"
#include "framework/util/SortingLayerAttribute.h"
#include "framework/util/TargetSettings.h"
#include "framework/util/VectorCompactAttribute.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UtilTests {

// The enum is registered with a namespace and a name because the marker on zoneWeights refers to
// it by its runtime type, and the test reads its full name back.
enum class Zone { Red = 0, Green = 1 };
BRINDLE_ENUM(Zone, "UtilTests", "Zone", Red, Green);

// Covers the lookup cases with one field each: two markers on layer, a marker carrying a type on
// zoneWeights, and no marker at all on plain.
struct MarkedRecord {
    int layer = 0;
    std::string scene;
    std::vector<float> zoneWeights;
    int plain = 0;
    AssetLink music;

    BRINDLE_FIELDS(MarkedRecord,
                   BRINDLE_FIELD(layer, Marked(SortingLayerAttribute("Layer")), Marked(OverrideAttribute())),
                   BRINDLE_FIELD(scene, Marked(SceneNameAttribute())),
                   BRINDLE_FIELD(zoneWeights, Marked(EnumArrayAttribute("ZoneWeights", Runtime::TypeOf<Zone>()))),
                   BRINDLE_FIELD(plain), BRINDLE_FIELD(music, Marked(ResourceLinkAttribute())))
};

TEST(EditorAttributesTest, MarkersSitInTheReflectionTables) {
    const Runtime::FieldInfo* layer = Runtime::FindField<MarkedRecord>("layer");
    ASSERT_NE(layer, nullptr);
    // The lookup asks for the base type although the field was marked with a
    // SortingLayerAttribute, so it has to accept derived markers.
    const auto* property = layer->GetMarker<PropertyValueAttribute>();
    ASSERT_NE(property, nullptr) << "a sorting layer marker is a property value marker";
    EXPECT_EQ(property->PropertyName(), "Layer");
    EXPECT_NE(layer->GetMarker<SortingLayerAttribute>(), nullptr);
    EXPECT_NE(layer->GetMarker<OverrideAttribute>(), nullptr);
    // Three lookups succeeded on two markers, because the sorting layer marker answers for its
    // base type as well as its own.
    EXPECT_EQ(layer->FieldMarkers().size(), 2U);

    EXPECT_NE(Runtime::FindField<MarkedRecord>("scene")->GetMarker<PropertyAttribute>(), nullptr);
    // A field that has a marker still answers null for a marker type it does not carry.
    EXPECT_EQ(Runtime::FindField<MarkedRecord>("scene")->GetMarker<EnumFlagsAttribute>(), nullptr);
    const auto* zones = Runtime::FindField<MarkedRecord>("zoneWeights")->GetMarker<EnumArrayAttribute>();
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->PropertyName(), "ZoneWeights");
    EXPECT_EQ(zones->EnumType().FullName(), "UtilTests.Zone");
    EXPECT_TRUE(Runtime::FindField<MarkedRecord>("plain")->FieldMarkers().empty());
    const auto* link = Runtime::FindField<MarkedRecord>("music")->GetMarker<ResourceLinkAttribute>();
    ASSERT_NE(link, nullptr);
    // A link made without arguments accepts any engine object. Comparing addresses relies on one
    // shared description per type.
    EXPECT_EQ(&link->ResourceType(), &Runtime::TypeOf<Engine::Object>());
    // The resource link marker stands outside the PropertyAttribute family, so a lookup by that
    // base must miss it.
    EXPECT_EQ(Runtime::FindField<MarkedRecord>("music")->GetMarker<PropertyAttribute>(), nullptr);

    // The markers that carry nothing exist as types of their own.
    const VectorCompactAttribute compact;
    const ButtonAttribute button;
    EXPECT_NE(dynamic_cast<const PropertyAttribute*>(&compact), nullptr);
    EXPECT_NE(dynamic_cast<const PropertyAttribute*>(&button), nullptr);
}

TEST(EditorAttributesTest, ConstantTables) {
    // EXPECT_STREQ compares the characters; a plain comparison of C strings would only compare
    // pointers.
    EXPECT_STREQ(Constants::LocalizationTags::START_COLOR, "%tag_start_color%");
    EXPECT_STREQ(Constants::TextColorTags::LIGHT_BLUE_SECOND_VERSION, "^C0EB0EAAA");
    EXPECT_STREQ(Constants::TextColorTags::PERKS_DESK_GRAY, "^C5778A6FF");
}

class TargetSettingsTest : public Framework::Testing::FrameworkTest {
protected:
    void TearDown() override {
        // The settings live in a static instance, which would otherwise carry one test's values
        // into the next.
        TargetSettings::ResetInstance();
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(TargetSettingsTest, PropertiesReadTheAndroidSection) {
    // Both sections hold an identifier, with different values, so the check below shows that the
    // static properties take the Android one. The iOS value is reachable only through the
    // instance.
    Engine::Resources::AddFile("TargetSettings.json", R"({"dataAsset": "TargetSettings", "fields": {
        "iosSettings": {"applicationIdentifier": "com.example.ios"},
        "androidSettings": {"applicationIdentifier": "com.example.game", "applicationName": "Game",
                            "applicationCompany": "Example", "engineProjectId": "p-1", "versionName": "2.3"}}})");
    EXPECT_EQ(TargetSettings::ApplicationIdentifier(), "com.example.game");
    EXPECT_EQ(TargetSettings::ApplicationName(), "Game");
    EXPECT_EQ(TargetSettings::ApplicationCompany(), "Example");
    EXPECT_EQ(TargetSettings::EngineProjectId(), "p-1");
    EXPECT_EQ(TargetSettings::VersionName(), "2.3");
    EXPECT_EQ(TargetSettings::Instance()->iosSettings.applicationIdentifier, "com.example.ios");
}

TEST_F(TargetSettingsTest, TheShippedSettingsCarryThisBuild) {
    // The environment variable gives the source root; without it the test has to be started from
    // that directory for the relative path to work.
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    EXPECT_TRUE(TargetSettings::DoesInstanceExist());
    EXPECT_EQ(TargetSettings::ApplicationName(), "Brindle");
    EXPECT_FALSE(TargetSettings::VersionName().empty());
}

} // namespace UtilTests
