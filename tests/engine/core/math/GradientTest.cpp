/*
 * Checks a colour gradient whose colour and alpha keys are separate lists, each evaluated on its
 * own and then combined. Sample tables give the expected colour at times on, between and outside
 * the keys, for both the blending and the stepped mode. The remaining cases cover the limit on key
 * counts, which must leave the gradient unchanged when exceeded, and empty lists.
 */
#include "engine/core/math/Gradient.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

::testing::AssertionResult NearColor(const Color& actual, const Color& expected) {
    // A NaN channel makes its comparison false and so ends in the failure below.
    if (std::fabs(actual.r - expected.r) < 1e-5f && std::fabs(actual.g - expected.g) < 1e-5f &&
        std::fabs(actual.b - expected.b) < 1e-5f && std::fabs(actual.a - expected.a) < 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.ToString() << " expected " << expected.ToString();
}

TEST(GradientTest, DefaultIsOpaqueWhite) {
    const Gradient gradient;
    EXPECT_TRUE(NearColor(gradient.Evaluate(0.3f), Color::white));
    EXPECT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.alphaKeys().size(), 2u);
}

struct Sample {
    float time;
    Color expected;
};

TEST(GradientTest, BlendInterpolatesAndHoldsTheEnds) {
    Gradient gradient;
    // Both lists pair a value with a time, and the colours are given in reverse time order. Alpha
    // falls from 1 to 0 over the whole range, so it equals 1 - t.
    gradient.SetKeys({{Color::blue, 0.8f}, {Color::red, 0.2f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // At 0.65 the colour is (0.65 - 0.2) / 0.6 = 0.75 of the way from red to blue, while alpha is
    // 0.35.
    const std::vector<Sample> samples = {
        {0.0f, {1, 0, 0, 1}},
        {0.1f, {1, 0, 0, 0.9f}},
        {0.2f, {1, 0, 0, 0.8f}},
        {0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {0.65f, {0.25f, 0, 0.75f, 0.35f}},
        {0.9f, {0, 0, 1, 0.1f}},
        {1.0f, {0, 0, 1, 0}},
        {-3.0f, {1, 0, 0, 1}},
        {7.0f, {0, 0, 1, 0}},
    };
    for (const auto& s : samples) {
        EXPECT_TRUE(NearColor(gradient.Evaluate(s.time), s.expected)) << "t = " << s.time;
    }
    // The stored list is sorted by time, so red comes first.
    EXPECT_EQ(gradient.colorKeys().front().time, 0.2f);
}

TEST(GradientTest, FixedTakesTheFirstKeyAtOrAfterTheTime) {
    Gradient gradient;
    gradient.mode = GradientMode::Fixed;
    gradient.SetKeys({{Color::red, 0.5f}, {Color::blue, 0.75f}}, {{0.25f, 0.4f}, {1.0f, 1.0f}});
    // At 0.45 the next colour key is red at 0.5, but the alpha key at 0.4 has passed, so alpha is
    // already 1. At 1.0 no colour key follows and the last one holds.
    const std::vector<Sample> samples = {
        {0.0f, {1, 0, 0, 0.25f}}, {0.4f, {1, 0, 0, 0.25f}}, {0.45f, {1, 0, 0, 1}},
        {0.5f, {1, 0, 0, 1}},     {0.6f, {0, 0, 1, 1}},     {1.0f, {0, 0, 1, 1}},
    };
    for (const auto& s : samples) {
        EXPECT_TRUE(NearColor(gradient.Evaluate(s.time), s.expected)) << "t = " << s.time;
    }
}

TEST(GradientTest, HoldsAtMostEightKeysOfEachKind) {
    Gradient gradient;
    std::vector<GradientColorKey> eight;
    for (int i = 0; i < 8; ++i) {
        // Red equals the key's time, so evaluating at 3/7 should return 3/7.
        eight.emplace_back(Color(static_cast<float>(i) / 7.0f, 0, 0), static_cast<float>(i) / 7.0f);
    }
    gradient.SetKeys(eight, {{1.0f, 0.0f}});
    EXPECT_NEAR(gradient.Evaluate(3.0f / 7.0f).r, 3.0f / 7.0f, 1e-5f);

    std::vector<GradientColorKey> nine = eight;
    nine.emplace_back(Color::green, 0.5f);
    // The alpha list is valid here; the ninth colour key alone must reject the whole call.
    EXPECT_THROW(gradient.SetKeys(nine, {{1.0f, 0.0f}}), Runtime::ArgumentError);
    EXPECT_THROW(gradient.SetAlphaKeys(std::vector<GradientAlphaKey>(9)), Runtime::ArgumentError);
    // Nothing changed.
    EXPECT_EQ(gradient.colorKeys().size(), 8u);
    // Still the single key set together with the eight colours, not the nine that were refused.
    EXPECT_EQ(gradient.alphaKeys().size(), 1u);
}

TEST(GradientTest, MissingKeysFallBackToWhiteAndOpaque) {
    Gradient gradient;
    gradient.SetKeys({}, {});
    EXPECT_TRUE(NearColor(gradient.Evaluate(0.5f), Color::white));
    // One colour key fills the whole range, so 0.9 gives the colour placed at 0.3.
    gradient.SetColorKeys({{Color::green, 0.3f}});
    EXPECT_TRUE(NearColor(gradient.Evaluate(0.9f), Color::green));
}

} // namespace
} // namespace Engine
