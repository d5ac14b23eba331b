/*
 * Builds a loader by hand on a canvas with a scaler, a picture and its layout element, then drives
 * it through Show and Hide. Show is tested at several screen sizes, Hide both with a fade spread
 * over frames and with none. The fixture counts the hide events in `hides`, so the tests can tell
 * when the end is announced and that it comes once.
 */
#include "game/ui/LoaderScreen.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LoaderScreenTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Make("Loader");
        root->AddComponent<Engine::Canvas>();
        scaler = root->AddComponent<Engine::CanvasScaler>();
        Engine::GameObject* picture = Make("Picture", root, false);
        image = picture->AddComponent<Engine::RawImage>();
        layout = picture->AddComponent<Engine::LayoutElement>();
        // The expected scales and preferred sizes below follow from this 1080 by 1920 picture.
        image->SetTexture(std::make_shared<Engine::Texture2D>(1080, 1920));
        // Starts half transparent, so the test can see that Show makes the picture opaque.
        image->SetColor(Engine::Color(1, 1, 1, 0.5F));
        loader = root->AddComponent<LoaderScreen>();
        loader->loaderImage = image;
        loader->layoutElement = layout;
        loader->canvasScaler = scaler;
        loader->OnLoaderHide().Add([this] { ++hides; });
    }
    void TearDown() override {
        // The screen size is static and would otherwise carry over into later tests.
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }

    Engine::CanvasScaler* scaler = nullptr;
    Engine::RawImage* image = nullptr;
    Engine::LayoutElement* layout = nullptr;
    LoaderScreen* loader = nullptr;
    int hides = 0;
};

TEST_F(LoaderScreenTest, ShowCoversTheScreenWithThePictureAtItsOwnSize) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The larger of width / 1080 and height / 1920 wins, so the picture leaves no gap: 1080x2340
    // gives 1 and 1.21875, so the height decides; at 2000x1920 the width does.
    for (const Case& test :
         {Case{1440, 2560, 1440.0F / 1080.0F}, Case{1080, 2340, 1.21875F}, Case{2000, 1920, 2000.0F / 1080.0F}}) {
        Engine::Screen::SetSize(test.width, test.height);
        loader->Show();
        EXPECT_FLOAT_EQ(scaler->scaleFactor(), test.scale) << test.width << "x" << test.height;
    }
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->color(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(layout->preferredWidth(), 1080.0F);
    EXPECT_EQ(layout->preferredHeight(), 1920.0F);
}

TEST_F(LoaderScreenTest, HideFadesOverItsDurationThenDeactivatesThePictureAndTellsOnce) {
    loader->fadeDuration = 0.5F;
    loader->Show();
    loader->Hide();
    // After 0.25 and 0.1 the fade is at 0.35 of 0.5 seconds, so the alpha must lie strictly
    // between 0 and 1. The next 0.25 takes it past the end.
    Frame(0.25);
    Frame(0.1);
    EXPECT_GT(image->color().a, 0.0F);
    EXPECT_LT(image->color().a, 1.0F);
    EXPECT_EQ(hides, 0);
    Frame(0.25);
    Frame();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

TEST_F(LoaderScreenTest, HideWithoutADurationFinishesWithinTheCall) {
    loader->Show();
    loader->Hide();
    // No frame runs between Hide and this line, so the event must have come from within the call.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

} // namespace
