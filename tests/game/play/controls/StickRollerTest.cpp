#include "game/play/controls/StickRoller.h"

#include "game/play/controls/QuaternionUtil.h"
#include "game/play/grinding/GrindControlMode.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/services/DataHub.h"
#include "game/services/abtest/AbTestData.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"

#include <cmath>
#include <limits>

namespace Brindle::Grinding::Controls {
namespace {

// The roller of the bat on level 1 in the invisible-stick mode, with an A/B record the test sets.
class StickRollerTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        abTest = Testing::AbTestServiceOfRecord::Register();
        GrindControlMode::SetOverride(Gx::Services::AbTest::ControlMode::InvisibleStick);
        auto* level = Build("a1", 1);
        ASSERT_NE(level, nullptr);
        root = Level::LevelControllerExtension::GetGrindingController(*level)->ActiveGrindable();
        ASSERT_NE(root, nullptr);
        roller = root->GetComponent<StickRoller>();
        ASSERT_NE(roller, nullptr);
    }
    void TearDown() override {
        GrindControlMode::SetOverride(std::nullopt);
        LevelFixture::TearDown();
        Modules::General::Services::ResetForTests();
    }

    std::shared_ptr<Testing::AbTestServiceOfRecord> abTest;
    GrindableRoot* root = nullptr;
    StickRoller* roller = nullptr;
};

TEST_F(StickRollerTest, TheSafeAngleIsAlwaysANumberEvenWhenTheCutPointIsBeyondTheSectionsReach) {
    struct Case {
        float height, inset, extent;
        float expected; // degrees
    };
    const float deg = 57.29578F;
    const Case cases[] = {
        // Within reach: 90 - asin(inset / reach) - atan2(extent, height).
        {0.7F, 0.3F, 0.25F, 90.0F - std::asin(0.3F / std::hypot(0.25F, 0.7F)) * deg - std::atan2(0.25F, 0.7F) * deg},
        // The cut point exactly at the edge's reach, and beyond it: the asin's argument is held at 1.
        {0.6F, 1.0F, 0.8F, -std::atan2(0.8F, 0.6F) * deg},
        {0.6F, 1.5F, 0.8F, -std::atan2(0.8F, 0.6F) * deg},
        {0.6F, 5.0F, 0.0F, 0.0F},
        // No reach at all (a point at the axis' top).
        {0.0F, 0.1F, 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.inset << " " << c.extent);
        const float angle = StickRoller::CalculateSafeAttackAngle(c.height, c.inset, c.extent);
        ASSERT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.expected, 1e-3F);
    }
}

TEST_F(StickRollerTest, TheLargestTiltIsThereAtOnceWithNoExpandTimeAndGrowsOnlyUnderAFirmPushOtherwise) {
    const float start = abTest->data->attackAngleStart;
    const float kindMax = Data::DataHub::Instance().Grindables()->Get(root->Type())->ManualMaxAttackAngle();
    ASSERT_GT(kindMax, start);
    // The built-in expand time 0: the first dragging frame reaches the kind's maximum, without dividing by 0.
    ASSERT_EQ(abTest->data->attackAngleExpandTime, 0.0F);
    roller->UpdateExpand(0.0F, 1.0F);
    EXPECT_EQ(roller->ExpandProgress(), 0.0F); // a frame of no time changes nothing
    EXPECT_FLOAT_EQ(roller->GetMaxAttackAngle(), start);
    // Even a call with no push (0 / 0 without the rule) gives the maximum, not a number that is none.
    roller->UpdateExpand(1.0F / 60.0F, 0.0F);
    EXPECT_EQ(roller->ExpandProgress(), 1.0F);
    roller->UpdateExpand(1.0F / 60.0F, 0.3F);
    EXPECT_EQ(roller->ExpandProgress(), 1.0F);
    EXPECT_FLOAT_EQ(roller->GetMaxAttackAngle(), kindMax);

    // A positive time: growth by dt x power / T while the push is at least progress^(1/stiffness).
    abTest->data->attackAngleExpandTime = 0.5F;
    abTest->data->attackAngleExpandStiffness = 4.0F;
    auto* fresh = root->gameObject()->AddComponent<StickRoller>();
    fresh->SetGrindableRoot(root);
    struct Step {
        float dt, power, expected;
    };
    for (const Step step : {Step{0.1F, 1.0F, 0.2F}, Step{0.1F, 0.5F, 0.2F}, // 0.5 < 0.2^(1/4) = 0.67: no growth
                            Step{0.1F, 0.7F, 0.34F}, Step{0.1F, 0.0F, 0.34F}, Step{1.0F, 1.0F, 1.0F}}) {
        fresh->UpdateExpand(step.dt, step.power);
        EXPECT_NEAR(fresh->ExpandProgress(), step.expected, 1e-5F) << step.dt << " " << step.power;
    }
    EXPECT_FLOAT_EQ(fresh->GetMaxAttackAngle(), kindMax);
}

TEST_F(StickRollerTest, ADirectionAHairBelowTheXAxisGivesAHintInsteadOfFailing) {
    // Its signed angle is a tiny negative number that plus 360 rounds to 360 itself, which the section refuses.
    const Engine::Vector2 direction = Engine::Vector2(1.0F, -1e-7F).normalized();
    ASSERT_EQ(Engine::Vector2::SignedAngle(Engine::Vector2::right, direction) + 360.0F, 360.0F);
    const float hint = roller->GetHintAttackAngle(direction);
    EXPECT_TRUE(std::isfinite(hint));
    EXPECT_NEAR(hint, roller->GetHintAttackAngle(Engine::Vector2::right), 1e-3F);
    const Engine::Quaternion target = roller->GetTargetRotation(direction, 1.0F);
    EXPECT_TRUE(std::isfinite(target.x) && std::isfinite(target.w));
}

TEST(QuaternionSmoothDampTest, TakesTheShorterWayAndKeepsTheRateForTheNextStep) {
    const Engine::Quaternion from = Engine::Quaternion::identity;
    const Engine::Quaternion to = Engine::Quaternion::AngleAxis(90.0F, Engine::Vector3::up);
    const Engine::Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    Engine::Quaternion rateA(0, 0, 0, 0);
    Engine::Quaternion rateB(0, 0, 0, 0);
    const Engine::Quaternion a = QuaternionUtil::SmoothDamp(from, to, rateA, 0.1F, 1e9F, 1.0F / 60.0F);
    const Engine::Quaternion b = QuaternionUtil::SmoothDamp(from, negated, rateB, 0.1F, 1e9F, 1.0F / 60.0F);
    // The same rotation either way, on the way from the start toward the target.
    EXPECT_NEAR(Engine::Quaternion::Dot(a, b), 1.0F, 1e-5F);
    EXPECT_GT(Engine::Quaternion::Angle(from, a), 0.5F);
    EXPECT_LT(Engine::Quaternion::Angle(a, to), 90.0F);
    // The rate is what the step moved, per second.
    EXPECT_NEAR(rateA.y, (a.y - from.y) * 60.0F, 1e-3F);
    // A step of no time changes nothing.
    Engine::Quaternion kept = rateA;
    const Engine::Quaternion same = QuaternionUtil::SmoothDamp(a, to, kept, 0.1F, 1e9F, 0.0F);
    EXPECT_EQ(same.y, a.y);
    EXPECT_EQ(kept.y, rateA.y);
    // Many steps arrive.
    Engine::Quaternion q = from;
    Engine::Quaternion rate(0, 0, 0, 0);
    for (int i = 0; i < 120; ++i) {
        q = QuaternionUtil::SmoothDamp(q, to, rate, 0.1F, std::numeric_limits<float>::infinity(), 1.0F / 60.0F);
    }
    EXPECT_LT(Engine::Quaternion::Angle(q, to), 0.1F);
}

} // namespace
} // namespace Brindle::Grinding::Controls
