/*
 * Covers bridge hooks that have little behind them in this build: a texture loader that finds no
 * file, memory warnings held as a list of actions, and sharing, swipe and rate-popup calls that
 * give back defaults. The tests call the hooks directly and compare return values, or the order in
 * which lambdas recorded their runs. Registered actions and loaders live in static state, so a
 * test that adds some has to have them taken away again before the next one starts.
 */
#include "bridge/QxMemoryWarningManager.h"
#include "bridge/QxRatePopupManager.h"
#include "bridge/QxSwipeHandlerManager.h"
#include "bridge/QxSystemSharingManager.h"
#include "bridge/QxTextureManager.h"

#include "BridgeFixture.h"
#include "framework/data/textures/TextureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bridge::Testing::BridgeTest;
using Handle = std::uint64_t;

class NativeStubsTest : public BridgeTest {
protected:
    void TearDown() override {
        // The registered actions capture locals of the test body by reference, and those are gone
        // by now. Clearing them also gives the next test the uninitialized manager it expects.
        QxMemoryWarningManager::ResetForTests();
        BridgeTest::TearDown();
    }
};

TEST_F(NativeStubsTest, TheTextureLoaderFindsNothingAndRelaysItsCallbacksUntilDeinit) {
    QxTextureManager::QxTextureLoader loader;
    const TextureInfo info = loader.GetInfo("Textures/Loader");
    EXPECT_FALSE(info.exist);
    EXPECT_EQ(info.width, 0);
    EXPECT_EQ(info.height, 0);
    EXPECT_EQ(loader.LoadTexture("Textures/Loader", true), 0U);
    EXPECT_EQ(loader.LoadTextureAsync("Textures/Loader", false), 0U);
    loader.ReleaseTexture(42);

    std::vector<std::pair<Handle, Handle>> loads;
    std::vector<Handle> fails;
    loader.OnTextureLoad(1, 2); // nothing kept yet
    loader.Init([&](Handle id, Handle pointer) { loads.emplace_back(id, pointer); },
                [&](Handle id, Handle) { fails.push_back(id); });
    loader.OnTextureLoad(3, 4);
    loader.OnTextureFail(5, 0);
    loader.Deinit();
    loader.OnTextureLoad(6, 7);
    loader.OnTextureFail(8, 0);
    // Reports count from Init to Deinit: (1, 2) came too early and (6, 7) too late, so (3, 4) is
    // left, and likewise failure 5 without 8.
    EXPECT_EQ(loads, (std::vector<std::pair<Handle, Handle>>{{3, 4}}));
    EXPECT_EQ(fails, std::vector<Handle>{5});
}

// Registered with the texture manager (which this build never does), the loader gives the manager's stand-in.
TEST_F(NativeStubsTest, TheTextureManagerTakesTheLoadersMissingFileAsAStandIn) {
    QxTextureManager::RuntimeInitialize();
    TextureManager::RegisterLoader(std::make_shared<QxTextureManager::QxTextureLoader>());
    std::string reason = "not called";
    const auto texture = TextureManager::LoadTexture(
        "Pictures/Loader.png", false,
        [&reason](const std::shared_ptr<Engine::Texture2D>&, const std::string& error) { reason = error; });
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 4);
    // The marker text changes if the callback ran, so this proves the call without fixing the
    // wording of the error. No frame is run in between.
    EXPECT_NE(reason, "not called");
    TextureManager::Reset();
}

TEST_F(NativeStubsTest, MemoryWarningsRunTheRegisteredActions) {
    std::vector<int> runs;
    const Runtime::Delegate<void()> first([&runs] { runs.push_back(1); });
    const Runtime::Delegate<void()> second([&runs] { runs.push_back(2); });
    EXPECT_FALSE(QxMemoryWarningManager::initialized());
    // A warning that arrives before any registration finds no action to run and adds nothing to
    // the record.
    QxMemoryWarningManager::MemoryWarningCallback();
    QxMemoryWarningManager::RegisterMemoryWarning(first);
    QxMemoryWarningManager::RegisterMemoryWarning(second);
    EXPECT_TRUE(QxMemoryWarningManager::initialized());
    QxMemoryWarningManager::MemoryWarningCallback();
    QxMemoryWarningManager::UnregisterMemoryWarning(first);
    QxMemoryWarningManager::MemoryWarningCallback();
    // The first warning after registration runs both actions in order, giving 1, 2. With the first
    // one removed, the next warning adds just another 2.
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 2}));
}

TEST_F(NativeStubsTest, TheOtherHooksDoNothing) {
    QxSystemSharingManager::Share("text", "image.png", "https://example.org");
    QxSystemSharingManager::Share("text", std::make_shared<Engine::Texture2D>(4, 4), "https://example.org");
    QxSystemSharingManager::Share("text", std::vector<std::uint8_t>(16), 2, 2, "https://example.org");
    QxSwipeHandlerManager::Update();
    EXPECT_EQ(QxSwipeHandlerManager::PopHistory(), "");
    EXPECT_FALSE(QxRatePopupManager::IsAvalaiblePopUp());
    QxRatePopupManager::ShowPopUp();
    // Most of these calls return nothing, so the log is where a failure would show.
    EXPECT_TRUE(Errors().empty());
}

} // namespace
