#include "bridge/QxSplashManager.h"
#include "bridge/QxSplashSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "framework/data/textures/TextureManager.h"
#include "tests/engine/assets/TestMedia.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Media = Engine::Testing::Media;

class QxSplashManagerTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Debug::SetIsDebugBuild(true);
        Engine::Paths::SetContentRoot(root.Path());
        Engine::Resources::Reset();
        TextureManager::Reset();
        QxSplashSettings::ResetInstance();
    }
    void TearDown() override {
        QxSplashSettings::ResetInstance();
        TextureManager::Reset();
        Engine::Resources::Reset();
        Engine::Screen::Reset();
        Engine::Paths::Reset();
        FrameworkTest::TearDown();
    }

    static SplashInfo Info(int width, int height) {
        return SplashInfo{std::to_string(width) + "x" + std::to_string(height), width, height};
    }
    // A grey picture of that size at the loader's path.
    void WriteLoader(int width, int height) const {
        Engine::Directory::CreateDirectory(root / "StreamingAssets/Textures/Loader");
        const std::vector<Media::Bytes> rows(static_cast<std::size_t>(height),
                                             Media::Bytes(static_cast<std::size_t>(width), 128));
        Engine::File::WriteAllBytes(root / ("StreamingAssets/Textures/Loader/loader_" + std::to_string(width) + "x" +
                                            std::to_string(height) + ".png"),
                                    Media::Png(width, height, 0, rows));
    }

    TestSupport::TempDirectory root;
};

TEST_F(QxSplashManagerTest, TheClosestAspectRatioWinsAndThenTheNearestSize) {
    struct Case {
        Engine::Vector2 screen;
        std::vector<SplashInfo> infos;
        const char* chosen;
    };
    const std::vector<Case> cases = {
        // Two exact aspect ratios: the one of the same size (0 apart, against 162 + 288).
        {{1920, 1080}, {Info(750, 1334), Info(1242, 2208), Info(1080, 1920)}, "1080x1920"},
        // The screen's sides in either order.
        {{1080, 1920}, {Info(1242, 2208), Info(1080, 1920), Info(750, 1334)}, "1080x1920"},
        // None matches approximately: the closer aspect ratio.
        {{2340, 1080}, {Info(1080, 1920), Info(1242, 2688)}, "1242x2688"},
        // A landscape picture has the same aspect ratio as a portrait screen of its sides.
        {{1920, 1080}, {Info(750, 1334), Info(1920, 1080)}, "1920x1080"},
        {{100, 100}, {Info(300, 200)}, "300x200"},
    };
    for (Case c : cases) {
        EXPECT_EQ(QxSplashManager::GetBestFitSplashScreen(c.screen, c.infos).splashName, c.chosen) << c.chosen;
    }
    // The list is sorted in place by distance from the screen's aspect ratio.
    std::vector<SplashInfo> infos = {Info(750, 1334), Info(1080, 2340), Info(1080, 1920)};
    (void)QxSplashManager::GetBestFitSplashScreen({1920, 1080}, infos);
    EXPECT_EQ(infos[0].splashName, "1080x1920");
    EXPECT_EQ(infos[2].splashName, "1080x2340");
    EXPECT_EQ(Infos().back(), "Loaded splash: 1080x1920 : " + Engine::Vector2(1920, 1080).ToString());

    std::vector<SplashInfo> none;
    EXPECT_THROW((void)QxSplashManager::GetBestFitSplashScreen({1, 1}, none), Runtime::ArgumentOutOfRangeError);
}

TEST_F(QxSplashManagerTest, BoundaryInfosTakeOnlyPicturesSmallerOrLargerOnBothSides) {
    const std::vector<SplashInfo> infos = {Info(1080, 1920), Info(750, 2000), Info(720, 1280), Info(1242, 2688)};
    EXPECT_EQ(QxSplashManager::GetBoundaryInfo(true, infos).splashName, "720x1280");
    EXPECT_EQ(QxSplashManager::GetBoundaryInfo(false, infos).splashName, "1242x2688");
    EXPECT_THROW((void)QxSplashManager::GetBoundaryInfo(true, {}), Runtime::ArgumentOutOfRangeError);
}

// A picture narrower in proportion than the screen is scaled so it covers the screen's height too; the
// orientation argument changes nothing.
TEST_F(QxSplashManagerTest, ThePictureIsLoadedAndScaledToCoverTheScreen) {
    Engine::Screen::SetSize(108, 234);
    WriteLoader(108, 192);
    Engine::Resources::AddFile("QxSplashSettings.json", R"({"dataAsset": "QxSplashSettings", "fields": {
        "splashInfos": [{"splashName": "tall", "width": 100, "height": 300},
                        {"splashName": "classic", "width": 108, "height": 192}]}})");
    for (const bool landscape : {false, true}) {
        const QxSplashManager::SplashData data = QxSplashManager::GetSplashData(landscape);
        ASSERT_NE(data.texture, nullptr);
        EXPECT_EQ(data.texture->width(), 108);
        EXPECT_FALSE(data.needRotate);
        EXPECT_FLOAT_EQ(data.pixelsPerMeter, 192.0F / 234.0F);
        EXPECT_FLOAT_EQ(data.newResolution.x, 108.0F / (192.0F / 234.0F));
        EXPECT_FLOAT_EQ(data.newResolution.y, 234.0F);
    }
    // A picture as wide in proportion as the screen keeps ppm = width ratio.
    Engine::Screen::SetSize(216, 384);
    const QxSplashManager::SplashData data = QxSplashManager::GetSplashData(false);
    EXPECT_FLOAT_EQ(data.pixelsPerMeter, 0.5F);
    EXPECT_FLOAT_EQ(data.newResolution.y, 384.0F);
}

// The chosen picture missing from the folder fails with the reason; the stand-in is never returned.
TEST_F(QxSplashManagerTest, AMissingPictureFailsTheChoice) {
    Engine::Resources::AddFile("QxSplashSettings.json", R"({"dataAsset": "QxSplashSettings", "fields": {
        "splashInfos": [{"splashName": "classic", "width": 1080, "height": 1920}]}})");
    try {
        (void)QxSplashManager::GetSplashData(false);
        FAIL() << "no error";
    } catch (const Runtime::IoError& error) {
        EXPECT_NE(std::string(error.what()).find("Loader/loader_1080x1920.png"), std::string::npos) << error.what();
    }
    // Without settings the list is empty.
    QxSplashSettings::ResetInstance();
    Engine::Resources::Reset();
    EXPECT_THROW((void)QxSplashManager::GetSplashData(false), Runtime::ArgumentOutOfRangeError);
}

} // namespace
