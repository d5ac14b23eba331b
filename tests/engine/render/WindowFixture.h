#pragma once
// The window tests' fixture: a hidden 240 x 320 window with its OpenGL context, opened once per suite, and a
// running Loop (EngineTest) whose Screen is the window's drawable. Without a display the tests are skipped,
// unless BRINDLE_REQUIRE_DISPLAY is set (scripts/test sets it and runs them under Xvfb), where a missing display
// fails them.

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Render.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define BRINDLE_LSAN_DISABLE() __lsan_disable()
#define BRINDLE_LSAN_ENABLE() __lsan_enable()
#else
#define BRINDLE_LSAN_DISABLE() (void)0
#define BRINDLE_LSAN_ENABLE() (void)0
#endif

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Engine::Testing {

class WindowTest : public EngineTest {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        settings.resizable = false;
        // The window system's libraries (X11, the GL driver, loaded and unloaded by SDL) keep allocations for the
        // life of the process, which the leak checker would report as ours once they are unloaded.
        BRINDLE_LSAN_DISABLE();
        openError() = Window::Open(settings, openError()) ? "" : openError();
        BRINDLE_LSAN_ENABLE();
        if (openError().empty() && !Window::isOpen()) {
            openError() = "the window did not open";
        }
    }
    static void TearDownTestSuite() {
        BRINDLE_LSAN_DISABLE();
        Window::Close();
        BRINDLE_LSAN_ENABLE();
    }

    void SetUp() override {
        EngineTest::SetUp();
        if (!Window::isOpen()) {
            if (std::getenv("BRINDLE_REQUIRE_DISPLAY") != nullptr) {
                FAIL() << "no window: " << openError();
            }
            GTEST_SKIP() << "no display: " << openError();
        }
        Window::Sync();
        Shader::ResetGlobals();
        RenderSettings::Reset();
    }
    void TearDown() override {
        Shader::ResetGlobals();
        RenderSettings::Reset();
        Screen::Reset();
        EngineTest::TearDown();
    }

    // Draws the cameras and reads the frame.
    void Draw() {
        Graphics::RenderCameras();
        pixels = Graphics::ReadPixels(width, height);
    }

    // The mean colour of the 3 x 3 pixels around a screen point (bottom-left origin).
    Color At(float x, float y) const {
        float r = 0;
        float g = 0;
        float b = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = static_cast<int>(std::lround(x)) + dx;
                const int py = static_cast<int>(std::lround(y)) + dy;
                if (px < 0 || py < 0 || px >= width || py >= height) {
                    continue;
                }
                const Color32 pixel = pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(px)];
                r += static_cast<float>(pixel.r) / 255.0F;
                g += static_cast<float>(pixel.g) / 255.0F;
                b += static_cast<float>(pixel.b) / 255.0F;
                ++count;
            }
        }
        return count == 0 ? Color(-1, -1, -1, 0)
                          : Color(r / static_cast<float>(count), g / static_cast<float>(count),
                                  b / static_cast<float>(count), 1);
    }
    Color AtWorld(const Camera& camera, const Vector3& point) const {
        const Vector3 screen = camera.WorldToScreenPoint(point);
        return At(screen.x, screen.y);
    }

    static ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.08F) {
        if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
            std::fabs(actual.b - expected.b) <= tolerance) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "colour " << actual.ToString() << " is not near " << expected.ToString();
    }

    // A camera at (0, 0, -5) looking along +z, clearing to `background`.
    static Camera* MakeCamera(const std::string& name, const Color& background) {
        Camera* camera = Make(name)->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -5));
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A box of the given size with one material.
    static MeshRenderer* MakeBox(const std::string& name, const Vector3& size, std::shared_ptr<Material> material);

    std::vector<Color32> pixels;
    int width = 0;
    int height = 0;

private:
    static std::string& openError() {
        static std::string error;
        return error;
    }
};

} // namespace Engine::Testing
