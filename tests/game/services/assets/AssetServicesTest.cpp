/*
 * Checks how popup templates are found, shared and forgotten, using files held in memory. The
 * fixture registers one template file, and the tests reach it through a popup service with a pool,
 * one without, and the one the hub hands out. They tell a reused template from a newly loaded one
 * by comparing pointers, after making the resources forget the first. The local shared pointers
 * keep the old templates alive meanwhile, so a new template cannot land on an old address and pass
 * for it.
 */
#include "game/services/assets/AssetServices.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/services/assets/PopupAssetService.h"
#include "game/services/assets/TemplatePool.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Gx::Gui::PopupType;
using Gx::Services::Assets::PopupAssetService;
using Gx::Services::Assets::TemplatePool;

constexpr const char* kPath = "Prefabs/Gui/Popups/Gui_Popups_Settings";

class AssetServicesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The file is registered with its extension, while the path the service loads by has none.
        Engine::Resources::AddFile(std::string(kPath) + ".json", R"({"template": {"name": "Settings"}})");
    }
    void TearDown() override {
        // The registered files are static state shared by all tests, so they are dropped here or
        // the next test would still find them.
        Engine::Resources::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(AssetServicesTest, APooledTemplateIsLoadedOnceAndReusedForEveryInstance) {
    const auto pool = std::make_shared<TemplatePool>();
    const PopupAssetService pooled(pool);
    const auto first = pooled.Load(PopupType::Settings);
    // Two failed loads would both give null and compare equal below, so the test stops here if
    // nothing was loaded.
    ASSERT_NE(first, nullptr);
    // The resources forget it: a second load from them would read the file again and make a new template.
    Engine::Resources::UnloadAsset(first);
    const auto again = pooled.Load(PopupType::Settings);
    EXPECT_EQ(again, first);
    Engine::GameObject* one = Engine::Instantiate(again);
    Engine::GameObject* two = Engine::Instantiate(pooled.Load(PopupType::Settings));
    EXPECT_NE(one, two);
    EXPECT_EQ(one->name(), "Settings(Clone)");
    EXPECT_EQ(two->name(), "Settings(Clone)");

    // Without a pool every load goes to the resources.
    const PopupAssetService plain;
    const auto loaded = plain.Load(PopupType::Settings);
    EXPECT_NE(loaded, first);
    Engine::Resources::UnloadAsset(loaded);
    EXPECT_NE(plain.Load(PopupType::Settings), loaded);

    // Unloading the pool asks the resources to drop the template and forgets it.
    pool->UnloadAll();
    EXPECT_EQ(pool->Count(), 0U);
    EXPECT_NE(pooled.Load(PopupType::Settings), first);
}

TEST_F(AssetServicesTest, ThePoolKeepsThePathsFirstTemplateAbsentOnesIncluded) {
    TemplatePool pool;
    const auto first = Engine::Template::Parse(R"({"template": {"name": "A"}})", "A");
    const auto second = Engine::Template::Parse(R"({"template": {"name": "B"}})", "B");
    // Starts out filled so that the failed lookup below can be seen to clear it, not just leave it
    // alone.
    std::shared_ptr<Engine::Template> found = first;
    EXPECT_FALSE(pool.TryGet("x", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(pool.TryAdd("x", first));
    // A second add under a taken path is refused and does not replace: the lookup below still
    // gives the first template.
    EXPECT_FALSE(pool.TryAdd("x", second));
    EXPECT_TRUE(pool.TryGet("x", found));
    EXPECT_EQ(found, first);
    EXPECT_FALSE(pool.TryGet("X", found)) << "paths compare by their exact text";

    const PopupAssetService pooled(std::make_shared<TemplatePool>());
    // Removes the fixture's file, so the next load finds nothing and the pool stores that null
    // under the path.
    Engine::Resources::Reset();
    EXPECT_EQ(pooled.Load(PopupType::Settings), nullptr);
    Engine::Resources::AddFile(std::string(kPath) + ".json", R"({"template": {"name": "Settings"}})");
    EXPECT_EQ(pooled.Load(PopupType::Settings), nullptr) << "a missing template is pooled like any other";
}

TEST_F(AssetServicesTest, PopupTemplatesHaveTheirPathsAndOtherTypesFailWithoutLoading) {
    EXPECT_EQ(PopupAssetService::GetPath(PopupType::Settings), "Prefabs/Gui/Popups/Gui_Popups_Settings");
    EXPECT_EQ(PopupAssetService::GetPath(PopupType::NoInternet), "Prefabs/Gui/Popups/Gui_Popups_NoInternet");
    const PopupAssetService service;
    for (const PopupType type : {PopupType::None, PopupType::RateUs}) {
        try {
            service.Load(type);
            ADD_FAILURE() << Runtime::EnumName(type);
        } catch (const Runtime::KeyNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The given key '" + Runtime::EnumName(type) + "' was not present in the dictionary.");
        }
    }
    // This type has a path but no file behind it, which gives null; a type without a path throws
    // instead.
    EXPECT_EQ(service.Load(PopupType::NoInternet), nullptr);
}

TEST_F(AssetServicesTest, TheHubsAssetServicesLoadWithoutThePoolSoCleanHasNothingToUnload) {
    Gx::Services::Assets::AssetServices services;
    const auto first = services.Popups()->Load(PopupType::Settings);
    Engine::Resources::UnloadAsset(first);
    EXPECT_NE(services.Popups()->Load(PopupType::Settings), first);
    services.Clean();
    EXPECT_NE(services.Popups()->Load(PopupType::Settings), nullptr);
}

} // namespace
