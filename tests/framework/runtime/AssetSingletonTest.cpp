/*
 * Exercises a settings asset that is found in a resource file named after its type, with the field
 * defaults as the fallback. The fixture clears both the resource files and the kept instance
 * around each test, since either would carry over into the next one.
 */
#include "framework/runtime/AssetSingleton.h"

#include "FrameworkFixture.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "runtime/Reflection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AssetCases {

class StoreSettings final : public AssetSingleton<StoreSettings> {
public:
    BRINDLE_OBJECT(StoreSettings)
    std::string storeUrl = "market://default";
    int retries = 3;
    // Lists the fields by name so that the JSON can set them; one absent from the JSON, such as
    // storeUrl in the first test, keeps its initial value.
    BRINDLE_FIELDS(StoreSettings, BRINDLE_FIELD(storeUrl), BRINDLE_FIELD(retries))
};
BRINDLE_TYPE(StoreSettings, "Modules.Store", "StoreSettings");
BRINDLE_DATA_ASSET(StoreSettings);

} // namespace AssetCases

namespace {

using AssetCases::StoreSettings;
using Framework::Testing::FrameworkTest;
using Strings = std::vector<std::string>;

class AssetSingletonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Resources::Reset();
        StoreSettings::ResetInstance();
    }
    // Undoes SetUp in reverse, so the framework is still up while the instance and the resources
    // are cleared.
    void TearDown() override {
        StoreSettings::ResetInstance();
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(AssetSingletonTest, TheAssetIsFoundByTheTypesShortName) {
    EXPECT_EQ(StoreSettings::FileName(), "StoreSettings");
    Engine::Resources::AddFile("StoreSettings.json",
                               R"({"dataAsset": "Modules.Store.StoreSettings", "fields": {"retries": 7}})");
    EXPECT_TRUE(StoreSettings::DoesInstanceExist());
    const auto settings = StoreSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->retries, 7);
    EXPECT_EQ(settings->storeUrl, "market://default");
    EXPECT_EQ(StoreSettings::Instance(), settings);
    EXPECT_TRUE(Warnings().empty());
}

// Instance is called three times and warns once, because the fallback object is kept and returned
// again.
TEST_F(AssetSingletonTest, WithoutAnAssetTheDefaultsAreUsedWithOneWarning) {
    EXPECT_FALSE(StoreSettings::DoesInstanceExist());
    const auto settings = StoreSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->retries, 3);
    EXPECT_EQ(StoreSettings::Instance(), settings);
    EXPECT_EQ(StoreSettings::Instance(), settings);
    EXPECT_EQ(Warnings(), Strings{"No instance of StoreSettings found, using default values"});
    // The fallback now counts as the instance.
    EXPECT_TRUE(StoreSettings::DoesInstanceExist());
}

// The first file has the right content under a longer path, the second the right base name but
// plain text; the value 9 of neither may show up.
TEST_F(AssetSingletonTest, AnAssetInTheWrongPlaceOrOfAnotherTypeIsNotTaken) {
    Engine::Resources::AddFile("Settings/StoreSettings.json",
                               R"({"dataAsset": "Modules.Store.StoreSettings", "fields": {"retries": 9}})");
    Engine::Resources::AddFile("StoreSettings.txt", "retries 9");
    EXPECT_EQ(StoreSettings::Instance()->retries, 3);
    EXPECT_EQ(Warnings().size(), 1U);
}

} // namespace
