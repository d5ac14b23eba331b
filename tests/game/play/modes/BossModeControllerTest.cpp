#include "game/play/modes/BossModeController.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"

#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/GrindablesRack.h"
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
