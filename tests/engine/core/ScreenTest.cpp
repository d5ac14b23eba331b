/*
 * Checks the simulated screen's defaults, the reading back of configured values, the clipping of
 * the safe area and the refusal of impossible values. Screen is reached through static calls and
 * keeps its state between them, so the fixture resets it around each test.
 */
#include "engine/core/Screen.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Reset runs before as well as after, so a test neither inherits a configuration nor leaves
    // one behind.
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, DefaultsAreAPortraitPhoneWithNoCutOuts) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 440.0F);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
}

TEST_F(ScreenTest, ConfigurationIsReadBackAndResetRestoresTheDefaults) {
    Screen::SetSize(2400, 1080);
    Screen::SetDpi(395.5F);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetSafeArea(Rect(90, 0, 2220, 1080));
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 395.5F);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), Rect(90, 0, 2220, 1080));
    // An empty optional drops the configured area, and the safe area follows the screen's size
    // again.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080)); // the whole screen again, at its new size
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
}

TEST_F(ScreenTest, TheSafeAreaNeverReachesOutsideTheScreen) {
    Screen::SetSafeArea(Rect(0, 80, 1080, 1780)); // a notch at the top, a bar at the bottom
    Screen::SetSize(720, 1280);                   // then a smaller screen
    // The area spans y from 80 to 1860 and is cut at the new height: 1280 - 80 = 1200. The width
    // is cut from 1080 to 720.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 720, 1200));
    Screen::SetSafeArea(Rect(-50, -50, 5000, 100));
    // Clipping moves the edges, not just the origin: y runs from -50 to 50, so a height of 50 is
    // left, not 100.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 50));
    Screen::SetSafeArea(Rect(900, 1400, 10, 10)); // entirely off the screen: empty, at the corner
    EXPECT_EQ(Screen::safeArea(), Rect(720, 1280, 0, 0));
}

TEST_F(ScreenTest, ImpossibleValuesAreRefusedAndChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Returning normally counts as a failure, and an exception of another type escapes the catch
    // and fails the test as well.
    const auto expectRefused = [](auto call, const char* parameter) {
        try {
            call();
            ADD_FAILURE() << "accepted; expected a refusal naming " << parameter;
        } catch (const Runtime::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), parameter);
        }
    };
    expectRefused([] { Screen::SetSize(0, 100); }, "width");
    // The width is valid here, so the check below also shows that it is not stored when the height
    // is refused.
    expectRefused([] { Screen::SetSize(100, -1); }, "height");
    expectRefused([] { Screen::SetDpi(0.0F); }, "value");
    expectRefused([nan] { Screen::SetDpi(nan); }, "value");
    expectRefused([inf] { Screen::SetDpi(inf); }, "value");
    expectRefused([] { Screen::SetSafeArea(Rect(0, 0, -1, 10)); }, "value");
    expectRefused([nan] { Screen::SetSafeArea(Rect(nan, 0, 1, 1)); }, "value");
    expectRefused([inf] { Screen::SetSafeArea(Rect(0, 0, inf, 1)); }, "value");
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 440.0F);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
}

} // namespace
} // namespace Engine
