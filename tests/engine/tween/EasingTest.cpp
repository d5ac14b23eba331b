// Every ease: exact ends, and values inside worked out from the curve's formula.

#include "engine/tween/Easing.h"

#include "runtime/EnumInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Easing::Evaluate is compared with a table that holds, for each ease, the expected value at time
// 0.5 (half) and at 0.25 (quarter). One loop walks the table and also checks the two ends and
// times outside 0 to 1. The table's size is first matched against the declared values of Ease, so
// an ease added without a row stops the test.
struct EaseCase {
    Ease ease;
    float half;
    float quarter;
};

TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsCurve) {
    const float pi = 3.14159265F;
    // The InOut eases pass 0.5 at half time, where their two halves meet. At a quarter they give
    // half of the In curve's middle value, as InOutQuad does with 0.25 / 2 = 0.125; Elastic and
    // Back do not follow this.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.5F, 0.25F},
        {Ease::InSine, 1.0F - std::cos(pi / 4), 1.0F - std::cos(pi / 8)},
        {Ease::OutSine, std::sin(pi / 4), std::sin(pi / 8)},
        {Ease::InOutSine, 0.5F, 0.5F * (1.0F - std::cos(pi / 4))},
        {Ease::InQuad, 0.25F, 0.0625F},
        {Ease::OutQuad, 0.75F, 0.4375F},
        {Ease::InOutQuad, 0.5F, 0.125F},
        {Ease::InCubic, 0.125F, 0.015625F},
        {Ease::OutCubic, 0.875F, 1.0F - 0.421875F},
        {Ease::InOutCubic, 0.5F, 0.0625F},
        {Ease::InQuart, 0.0625F, 0.00390625F},
        {Ease::OutQuart, 0.9375F, 1.0F - 0.31640625F},
        {Ease::InOutQuart, 0.5F, 0.03125F},
        {Ease::InQuint, 0.03125F, 0.0009765625F},
        {Ease::OutQuint, 0.96875F, 1.0F - 0.2373046875F},
        {Ease::InOutQuint, 0.5F, 0.015625F},
        {Ease::InExpo, 0.03125F, std::pow(2.0F, -7.5F)},
        {Ease::OutExpo, 0.96875F, 1.0F - std::pow(2.0F, -2.5F)},
        {Ease::InOutExpo, 0.5F, 0.015625F},
        {Ease::InCirc, 1.0F - std::sqrt(0.75F), 1.0F - std::sqrt(0.9375F)},
        {Ease::OutCirc, std::sqrt(0.75F), std::sqrt(1.0F - 0.5625F)},
        {Ease::InOutCirc, 0.5F, 0.5F * (1.0F - std::sqrt(0.75F))},
        {Ease::InElastic, -0.015625F, -std::pow(2.0F, -7.5F) * std::sin((-0.75F - 0.075F) * 2 * pi / 0.3F)},
        {Ease::OutElastic, 1.015625F, 1.0F + std::pow(2.0F, -2.5F) * std::sin((-0.25F - 0.075F) * 2 * pi / 0.3F)},
        {Ease::InOutElastic, 0.5F, 0.0119694F},
        {Ease::InBack, -0.0876975F, 0.0625F * (2.70158F * 0.25F - 1.70158F)},
        {Ease::OutBack, 1.0876975F, 1.0F + 0.5625F * (2.70158F * -0.75F + 1.70158F)},
        {Ease::InOutBack, 0.5F, -0.0996818F},
        {Ease::InBounce, 0.234375F, 1.0F - (7.5625F * (0.75F - 2.25F / 2.75F) * (0.75F - 2.25F / 2.75F) + 0.9375F)},
        {Ease::OutBounce, 0.765625F, 7.5625F * 0.0625F},
        {Ease::InOutBounce, 0.5F, 0.1171875F},
    };
    ASSERT_EQ(cases.size(), Runtime::EnumInfoOf<Ease>().Declared().size()) << "every ease is in the table";
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.ease));
        // The ends are compared exactly because a bare formula may miss them: InExpo as 2^(10 * (t
        // - 1)) gives about 0.001 at time 0, not 0.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0F), 0.0F);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0F), 1.0F);
        // The tolerance covers float rounding in the sines, powers and roots on both sides.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5F), c.half, 2e-6F);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25F), c.quarter, 2e-6F);
        EXPECT_EQ(Easing::Evaluate(c.ease, -1.0F), 0.0F) << "time is clamped";
        EXPECT_EQ(Easing::Evaluate(c.ease, 2.0F), 1.0F);
    }
    EXPECT_EQ(Runtime::ParseEnum<Ease>("OutBack"), Ease::OutBack) << "data names eases by their names";
}

} // namespace
} // namespace Engine
