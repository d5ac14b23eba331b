/*
 * Checks float colours and their conversion to and from four bytes. Float channels may leave the
 * range 0 to 1 during arithmetic and are clamped only when turned into bytes. Dividing a byte by
 * 255 and converting back must restore it exactly.
 */
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(ColorTest, ToColor32ClampsScalesAndRoundsHalfToEven) {
    // 0.5 * 255 = 127.5 rounds to the even 128; 0.2 * 255 = 51.
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 0.2f)), Color32(255, 128, 0, 51));
    // NaN fails ordinary range comparisons, so it needs a defined result, here 0.
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f)), Color32(0xFF, 0, 0, 0xFF));
    // 1.5 and 2.5 both go to the even 2; rounding halves up would give 3 for the second.
    EXPECT_EQ(Color32(Color(1.5f / 255.0f, 2.5f / 255.0f, 0.4f / 255.0f, 254.6f / 255.0f)), Color32(2, 2, 0, 255));
}

TEST(ColorTest, EveryByteSurvivesTheRoundTrip) {
    // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        const Color32 c32{byte, byte, byte, byte};
        const auto c = static_cast<Color>(c32);
        EXPECT_FLOAT_EQ(c.r, static_cast<float>(v) / 255.0f);
        EXPECT_EQ(Color32(c), c32) << v;
    }
}

TEST(ColorTest, ArithmeticLerpAndEquality) {
    const Color a{0.2f, 0.4f, 0.6f, 1.0f};
    // Blue becomes 0.6 * 2 = 1.2 and is not clamped.
    EXPECT_TRUE(a * Color(0.5f, 0.5f, 2.0f, 0.5f) == Color(0.1f, 0.2f, 1.2f, 0.5f));
    EXPECT_TRUE(a * 2.0f == Color(0.4f, 0.8f, 1.2f, 2.0f));
    EXPECT_TRUE(a + a - a == a);
    EXPECT_TRUE(a / 2.0f == Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3.0f) == Color::white);
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear, Color::white, 2.0f) == Color(2, 2, 2, 2));
    EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);
    EXPECT_EQ(a.maxColorComponent(), 0.6f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    // Alpha takes part in equality, and a difference of 0.01 is outside its tolerance.
    EXPECT_FALSE(a == Color(0.2f, 0.4f, 0.6f, 0.99f));
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

} // namespace
} // namespace Engine
