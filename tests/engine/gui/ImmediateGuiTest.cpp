// The immediate-mode pass: OnGUI every frame, buttons that answer the primary pointer (whose y runs up while the
// GUI's runs down), and, in a window, the pass's text drawn over the scene.

#include "engine/gui/ImmediateGui.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/render/WindowFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class TestScreen : public GuiBehaviour {
public:
    BRINDLE_OBJECT(TestScreen)
    int passes = 0;
    int clicks = 0;
    Rect button{10, 20, 200, 60};

protected:
    void OnGUI() override {
        ++passes;
        Gui::SetFontSize(24);
        Gui::Label(Rect(10, 100, 200, 40), "Меню 越界 Start");
        if (Gui::Button(button, "Initialize ")) {
            ++clicks;
        }
    }
};

class ImmediateGuiTest : public EngineTest {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::Reset();
        Screen::SetSize(540, 960);
        EngineTest::SetUp();
        Input::RegisterHooks(*loop);
        Input::SetSource(source);
        ImmediateGui::RegisterHooks(*loop);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Screen::Reset();
    }

    // A GUI point (top-left origin) as the pointer position (bottom-left origin).
    static Vector2 Pointer(float x, float y) { return Vector2(x, static_cast<float>(Screen::height()) - y); }

    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>();
};

TEST_F(ImmediateGuiTest, FramesWithNothingToDrawMakeNoPassAndALaterScreenDrawsAtOnce) {
    Frame();
    Frame();
    EXPECT_EQ(ImmediateGui::lastFrameVertexCount(), 0);
    auto* screen = Make("Screen")->AddComponent<TestScreen>();
    Frame();
    EXPECT_EQ(screen->passes, 1);
    EXPECT_GT(ImmediateGui::lastFrameVertexCount(), 0);
    screen->SetEnabled(false);
    Frame();
    EXPECT_EQ(screen->passes, 1);
    EXPECT_EQ(ImmediateGui::lastFrameVertexCount(), 0);
}

TEST_F(ImmediateGuiTest, AButtonAnswersAClickInsideItsRectangleOnce) {
    auto* screen = Make("Screen")->AddComponent<TestScreen>();
    Frame();
    Frame();
    EXPECT_EQ(screen->passes, 2) << "once a frame";
    EXPECT_GT(ImmediateGui::lastFrameVertexCount(), 0) << "the pass made draw lists, headless too";

    // 30 pixels below the button's top edge, in the GUI's coordinates.
    source->MouseMoveTo(Pointer(50, 50)).Wait().MouseDown(0).Wait().MouseUp(0).Wait();
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(screen->clicks, 1);

    // The same point with y not flipped lies below the button: no click.
    source->MouseMoveTo(Vector2(50, 50)).Wait().MouseDown(0).Wait().MouseUp(0).Wait();
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(screen->clicks, 1);

    // A touch is the primary pointer too.
    source->Press(Pointer(150, 60)).Wait().Release().Wait();
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(screen->clicks, 2);

    screen->SetEnabled(false);
    const int passes = screen->passes;
    Frame();
    EXPECT_EQ(screen->passes, passes) << "a disabled screen draws nothing";
}

using ImmediateGuiWindowTest = WindowTest;

TEST_F(ImmediateGuiWindowTest, ThePassDrawsItsTextOverTheScene) {
    ImmediateGui::RegisterHooks(*loop);
    Graphics::RegisterHooks(*loop);
    Camera* camera = MakeCamera("Camera", Color(0, 0, 0, 1));
    (void)camera;
    auto* screen = Make("Screen")->AddComponent<TestScreen>();
    screen->button = Rect(20, 20, 200, 80);
    Frame();
    Frame();
    // The frame was shown; draw it again without showing it, to read it back.
    Graphics::RenderCameras();
    ImmediateGui::Draw();
    pixels = Graphics::ReadPixels(width, height);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = pixels[static_cast<std::size_t>(y * width + x)];
            if (pixel.r + pixel.g + pixel.b < 30) {
                continue;
            }
            const int guiY = height - 1 - y;
            const bool inButton = x >= 19 && x <= 221 && guiY >= 19 && guiY <= 101;
            const bool inLabel = x >= 9 && x <= 211 && guiY >= 99 && guiY <= 141;
            (inButton || inLabel ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 500) << "the button and the label show";
    EXPECT_EQ(outside, 0) << "nothing else does";
    ImmediateGui::Shutdown();
}

} // namespace
} // namespace Engine::Testing
