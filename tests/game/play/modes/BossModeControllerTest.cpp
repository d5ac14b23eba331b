#include "game/play/modes/BossModeController.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"

#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/GrindablesRack.h"
#include "game/play/modes/SlowMotionHelper.h"
#include "game/services/ServicesHub.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"
#include "tests/game/play/controls/FakeStick.h"

#include <algorithm>
#include <vector>

namespace Brindle::Modes::Boss {
namespace {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

class BossModeControllerTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        abTest = Testing::AbTestServiceOfRecord::Register();
        // The automatic tilt grinds each grindable in the same time while the finger stays down.
        abTest->data->controlMode = Gx::Services::AbTest::ControlMode::AutoRotateAndTilt;
        stick = Make("Stick")->AddComponent<Testing::FakeStick>();
    }
    void TearDown() override {
        LevelFixture::TearDown();
        Modules::General::Services::ResetForTests();
    }

    std::shared_ptr<Testing::AbTestServiceOfRecord> abTest;
    Testing::FakeStick* stick = nullptr;
};

TEST_F(BossModeControllerTest, TheGrindablesAreGroundOneAfterAnotherParkedInTheRacksMiddleAndThenLaunched) {
    auto& hub = *Gx::Services::ServicesHub::Instance().GameEventService();
    int finished = 0;
    int firstGrinds = 0;
    int fallDowns = 0;
    int loaded = 0;
    auto* level = Build("c1", 1); // the phone boss: the bat, the bone and the candle
    ASSERT_NE(level, nullptr);
    const Engine::Ref<Engine::Object> owner(level);
    hub.GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler([&](const GrindFinishEventInfo&) { ++finished; }), owner);
    hub.GetGrindEvents().GrindableLoadedInCannon.Add(GameEvent<>::Handler([&] { ++loaded; }), owner);
    hub.GetBossEvents().FirstGrindStarted.Add(GameEvent<>::Handler([&] { ++firstGrinds; }), owner);
    hub.GetBossEvents().TargetFallDownBegan.Add(GameEvent<>::Handler([&] { ++fallDowns; }), owner);

    auto* boss = level->GetComponent<BossModeController>();
    ASSERT_NE(boss, nullptr);
    auto* grinding = level->GetComponent<Grinding::GrindingController>();
    ASSERT_NE(grinding, nullptr);
    ASSERT_NE(boss->Rack(), nullptr);
    EXPECT_EQ(boss->Rack()->SlotsUsed(), 3);
    // Four sectors of 90 degrees, one spare for the extra try, in a random order.
    std::vector<float> sectors = boss->ShootingSectorsAnglesDeg();
    std::sort(sectors.begin(), sectors.end());
    EXPECT_EQ(sectors, (std::vector<float>{45, 135, 225, 315}));

    hub.GetGrindEvents().StartGrind();
    EXPECT_EQ(firstGrinds, 1);
    stick->touching = true;
    for (int frame = 0; frame < 60 * 15 && fallDowns == 0; ++frame) {
        Frame();
    }
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(fallDowns, 1);
    EXPECT_EQ(boss->GrindingIndex(), 3);
    // Entering Grinding again is no first grind.
    hub.GetGrindEvents().StartGrind();
    EXPECT_EQ(firstGrinds, 1);

    // Each stands with its bottom on its slot: the middle three of seven; the first has been carried from its slot
    // into the cannon's muzzle by the time the boss begins to fall.
    const auto parked = boss->Grindables();
    ASSERT_EQ(parked.size(), 3U);
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* slot = boss->Rack()->slots[static_cast<std::size_t>(2 + i)].Get();
        EXPECT_EQ(parked[static_cast<std::size_t>(i)]->transform()->parent(), slot);
        const Engine::Vector3 bottom = parked[static_cast<std::size_t>(i)]->GetBottomMeshWorldPosition();
        EXPECT_LT((bottom - slot->position()).magnitude(), 1e-3F);
    }
    const Engine::Transform* muzzle =
        Brindle::Level::LevelControllerExtension::GetAnchors(*level->GetComponent<Brindle::Level::LevelController>())
            ->GrindableOnShotRoot();
    EXPECT_LT((parked[0]->transform()->position() - muzzle->position()).magnitude(), 1e-3F);
    // The first launch: the first ground grindable is active again; the boss's fall ends in the loading.
    EXPECT_EQ(grinding->ActiveGrindable(), parked[0]);
    EXPECT_EQ(boss->GetCountUnusedGrindables(), 3);
    EXPECT_EQ(loaded, 0);
    hub.GetBossEvents().EndTargetFallDown();
    EXPECT_EQ(loaded, 1);
    hub.GetShootEvents().CannonShot.Invoke();
    EXPECT_EQ(boss->GetCountUnusedGrindables(), 2);
    EXPECT_FLOAT_EQ(boss->GetLaunchingShootingSectorAngleDeg(), boss->ShootingSectorsAnglesDeg()[1]);
}

// A boss level to its end without an extra-try offer (no advertising manager offers the placement): each finished
// shot launches the next grindable; the shot after the boss is destroyed wins with the result 2 s later, the last
// shot with the boss standing loses with the result 1 s later. The level ends once: a later shot's end, or an
// extra-try answer to an offer never made, changes nothing.
TEST_F(BossModeControllerTest, TheLevelEndsOnceWonAfterTheBossIsDestroyedElseLostWhenNoGrindableIsLeft) {
    struct Case {
        const char* name;
        int destroyingShot; // the shot that destroys the boss, or -1
        int shots;          // the shots until the level ends
        bool won;
        float resultDelay;
    };
    for (const Case c : {Case{"lost", -1, 3, false, BossModeController::LossDelay},
                         Case{"won by the second shot", 1, 2, true, BossModeController::WinDelay}}) {
        SCOPED_TRACE(c.name);
        auto& hub = *Gx::Services::ServicesHub::Instance().GameEventService();
        int fallDowns = 0;
        int loaded = 0;
        int won = 0;
        int lost = 0;
        int offers = 0;
        int results = 0;
        auto* level = Build("c1", 1);
        ASSERT_NE(level, nullptr);
        const Engine::Ref<Engine::Object> owner(level);
        hub.GetGrindEvents().GrindableLoadedInCannon.Add(GameEvent<>::Handler([&] { ++loaded; }), owner);
        hub.GetBossEvents().TargetFallDownBegan.Add(GameEvent<>::Handler([&] { ++fallDowns; }), owner);
        hub.GetBossEvents().LevelWon.Add(GameEvent<>::Handler([&] { ++won; }), owner);
        hub.GetBossEvents().LevelLost.Add(GameEvent<>::Handler([&] { ++lost; }), owner);
        hub.GetBossEvents().ExtraTryRequested.Add(GameEvent<>::Handler([&] { ++offers; }), owner);
        hub.GetResultEvents().PreparingResultEnter.Add(GameEvent<>::Handler([&] { ++results; }), owner);
        auto* boss = level->GetComponent<BossModeController>();
        auto* grinding = level->GetComponent<Grinding::GrindingController>();
        ASSERT_NE(boss, nullptr);
        hub.GetGrindEvents().StartGrind();
        stick->touching = true;
        for (int frame = 0; frame < 60 * 15 && fallDowns == 0; ++frame) {
            Frame();
        }
        ASSERT_EQ(fallDowns, 1);
        stick->touching = false;
        hub.GetBossEvents().EndTargetFallDown();
        ASSERT_EQ(loaded, 1);

        for (int shot = 0; shot < c.shots; ++shot) {
            SCOPED_TRACE(shot);
            ASSERT_EQ(won + lost, 0);
            hub.GetShootEvents().ShootCannon();
            if (shot == c.destroyingShot) {
                hub.GetShootEvents().DestroyTarget({});
            }
            hub.GetShootEvents().FinishShoot({});
            if (shot + 1 < c.shots) {
                // The next grindable goes into the cannon and is loaded at the end of its motion.
                for (int frame = 0; frame < 60 * 3 && loaded == shot + 1; ++frame) {
                    Frame();
                }
                EXPECT_EQ(loaded, shot + 2);
            }
        }
        EXPECT_EQ(won, c.won ? 1 : 0);
        EXPECT_EQ(lost, c.won ? 0 : 1);
        EXPECT_EQ(offers, 0);

        // The result follows after the delay of game time, not before.
        const int beforeFrames = static_cast<int>((c.resultDelay - 0.1F) * 60.0F);
        for (int frame = 0; frame < beforeFrames; ++frame) {
            Frame();
        }
        EXPECT_EQ(results, 0);
        for (int frame = 0; frame < 12; ++frame) {
            Frame();
        }
        EXPECT_EQ(results, 1);

        // After the end: an answer to no offer grinds nothing, a stray shot's end ends nothing again.
        Grinding::GrindableRoot* active = grinding->ActiveGrindable();
        hub.GetBossEvents().RespondOnExtraTry({{}, Services::Events::BossExtraTryStatus::Approved, {}});
        hub.GetShootEvents().FinishShoot({});
        for (int frame = 0; frame < 150; ++frame) {
            Frame();
        }
        EXPECT_FALSE(boss->WasExtraTryUsed());
        EXPECT_EQ(grinding->ActiveGrindable(), active);
        EXPECT_EQ(won + lost, 1);
        EXPECT_EQ(results, 1);
        levelService->DisposeActiveLevel();
        Frame();
    }
}

// One slow motion at a time: a second decisive hit heard while the first slows the game leaves it alone, so the
// game is back at full speed when the first ends (two running together would hold it slowed past that).
TEST_F(BossModeControllerTest, ASlowMotionHeardWhileOneRunsIsIgnoredAndClearingRestoresFullSpeed) {
    const auto time = Gx::Services::ServicesHub::Instance().TimeService();
    using Helper = Gx::HelperClasses::SlowMotionHelper;
    Helper helper(time);
    // The frames until the helper is done and the game at full speed again.
    const auto framesToEnd = [&] {
        int frames = 0;
        for (; frames < 600 && helper.IsRunning(); ++frames) {
            Frame();
        }
        EXPECT_FLOAT_EQ(time->TimeScale(), 1.0F);
        return frames;
    };
    helper.Run(Helper::SetDuration);
    const int alone = framesToEnd();
    ASSERT_GT(alone, 30);

    helper.Run(Helper::SetDuration);
    for (int frame = 0; frame < 15; ++frame) {
        Frame();
    }
    EXPECT_LT(time->TimeScale(), 1.0F);
    helper.Run(Helper::SetDuration);
    EXPECT_NEAR(15 + framesToEnd(), alone, 1);

    helper.Run(Helper::SetDuration);
    for (int frame = 0; frame < 15; ++frame) {
        Frame();
    }
    ASSERT_LT(time->TimeScale(), 1.0F);
    helper.Clear();
    EXPECT_FALSE(helper.IsRunning());
    EXPECT_FLOAT_EQ(time->TimeScale(), 1.0F);
    EXPECT_FLOAT_EQ(time->FixedDeltaTime(), 0.02F);
}

TEST(GrindablesRackTest, TheUsedSlotsSitInTheMiddleAndOthersAreRefused) {
    struct Case {
        int slots, used, index;
        int expected; // the slot, or -1: refused
    };
    for (const Case c : {Case{7, 3, 0, 2}, Case{7, 3, 2, 4}, Case{7, 3, 3, -1}, Case{7, 3, -1, -1}, Case{6, 3, 0, 1},
                         Case{7, 0, 0, -1}, Case{7, 7, 6, 6}, Case{3, 5, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots, " << c.used << " used, index " << c.index);
        if (c.expected >= 0) {
            EXPECT_EQ(GrindablesRack::SlotIndex(c.slots, c.used, c.index), c.expected);
            continue;
        }
        try {
            GrindablesRack::SlotIndex(c.slots, c.used, c.index);
            ADD_FAILURE() << "no error";
        } catch (const Runtime::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "index");
        }
    }
}

} // namespace
} // namespace Brindle::Modes::Boss
