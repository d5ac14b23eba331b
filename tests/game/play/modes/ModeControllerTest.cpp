// What the two mode controllers share, over a default level and a boss level of the shipped content: each is the
// level's shooting mode for the gallery, and each hears the shot's end only while it is enabled and not once an
// earlier handler of the same raise destroyed it.

#include "game/play/modes/ModeController.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/play/LevelController.h"
#include "game/play/modes/BossModeController.h"
#include "game/play/modes/DefaultModeController.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/play/shooting/ShootingLevel.h"
#include "game/services/PrefsKeys.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"
#include "tests/game/play/LevelFixture.h"

#include <gtest/gtest.h>

namespace Brindle::Modes {
namespace {

using Services::Events::GameEvent;
using Services::Events::ShootFinishEventInfo;
using ModeKind = ShootingGallery::IShootingMode::ModeKind;
namespace ShootingLevel = ShootingGallery::ShootingLevel;

struct ModeCase {
    const char* name;
    const char* levels; // the levels string; its first entry is played
    ModeKind kind;
    float resultDelay; // after a shot's end with nothing left to shoot
};

const ModeCase kModes[] = {
    {"default", "a1", ModeKind::Default, Default::DefaultModeController::FinishDelay},
    // No grindable was ground yet and no advertising manager offers the extra try: the level is lost.
    {"boss", "c1", ModeKind::Boss, Boss::BossModeController::LossDelay},
};

class ModeControllerTest : public Testing::LevelFixture {
protected:
    void TearDown() override {
        if (levelService != nullptr) {
            levelService->DisposeActiveLevel();
            Frame();
        }
        LevelFixture::TearDown();
    }

    // Frames for the seconds of game time given.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0F); ++frame) {
            Frame();
        }
    }
};

// Played through the hub's level service (a default level makes its row's factory only for the service's active
// level), at the first level of each kind in the level sequence.
TEST_F(ModeControllerTest, EachModeIsTheLevelsShootingModeWithItsKindAndTheFactoryOfItsRow) {
    const std::shared_ptr<Engine::PrefsStore> previousStore =
        Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
    const auto levels = Gx::Services::ServicesHub::Instance().LevelService();
    levels->SetLevelHost(std::make_shared<Testing::ControllerHost>(gameRoot->transform()));
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const Level::LevelGroups& groups = levels->GetLevelGroups();
        int number = 0;
        for (int index = 0; index < groups.GetLevelsCount() && number == 0; ++index) {
            const bool boss = groups.GetLevelInfoByIndex(index)->LevelType() == Level::LevelType::Boss;
            if (boss == (mode.kind == ModeKind::Boss)) {
                number = index + 1;
            }
        }
        ASSERT_NE(number, 0);
        Engine::PlayerPrefs::SetInt(Gx::Constants::PrefsKeys::CurrentLevel, number);
        Level::LevelServiceExtension::Restart(*levels);
        auto* level = dynamic_cast<Level::LevelController*>(levels->ActiveLevel());
        ASSERT_NE(level, nullptr);
        auto* controller = level->GetComponent<ModeController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(ShootingLevel::GetMode(*level), mode.kind);

        // The gallery builds the row from the mode's own factory, in the mode's slot.
        const ShootingLevel::Factories factories = ShootingLevel::TargetsFactories(*level);
        ASSERT_NE(controller->TargetsFactory(), nullptr);
        EXPECT_EQ(factories.defaultMode, mode.kind == ModeKind::Default ? controller->TargetsFactory() : nullptr);
        EXPECT_EQ(factories.bossMode, mode.kind == ModeKind::Boss ? controller->TargetsFactory() : nullptr);

        // Only the boss mode answers the boss's questions: its record and the launch's sector.
        if (mode.kind == ModeKind::Boss) {
            auto* boss = level->GetComponent<Boss::BossModeController>();
            ASSERT_NE(boss, nullptr);
            ShootingGallery::IBossShootingMode& asked = ShootingLevel::BossMode(*level);
            EXPECT_EQ(asked.BossLevelData(), boss->LevelData().get());
            EXPECT_EQ(asked.GetLaunchingShootingSectorAngleDeg(), boss->ShootingSectorsAnglesDeg().front());
        } else {
            EXPECT_THROW(ShootingLevel::BossMode(*level), Runtime::InvalidOperationError);
        }
        levels->DisposeActiveLevel();
        Frame();
    }
    Engine::PlayerPrefs::SetStore(previousStore);
}

TEST_F(ModeControllerTest, AModeHearsTheShotsEndOnlyWhileEnabledAndNotOnceAnEarlierHandlerDestroyedIt) {
    auto& hub = *Gx::Services::ServicesHub::Instance().GameEventService();
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.name);
        int results = 0;
        Level::LevelController* level = Build(mode.levels, 1);
        ASSERT_NE(level, nullptr);
        const Engine::Ref<Engine::Object> owner(level);
        hub.GetResultEvents().PreparingResultEnter.Add(GameEvent<>::Handler([&results] { ++results; }), owner);
        auto* controller = level->GetComponent<ModeController>();
        ASSERT_NE(controller, nullptr);

        // Disabled, the shot's end finishes nothing.
        controller->SetEnabled(false);
        hub.GetShootEvents().FinishShoot({});
        Run(mode.resultDelay + 0.5F);
        EXPECT_EQ(results, 0);

        // A handler heard before the mode's own destroys the mode: the same raise skips the mode.
        const Engine::Ref<ModeController> doomed(controller);
        hub.GetShootEvents().ShootFinished.Add(
            GameEvent<const ShootFinishEventInfo&>::Handler([doomed](const ShootFinishEventInfo&) {
                if (doomed) {
                    Engine::Object::DestroyImmediate(doomed.Get());
                }
            }),
            owner);
        controller->SetEnabled(true);
        hub.GetShootEvents().FinishShoot({});
        Run(mode.resultDelay + 0.5F);
        EXPECT_FALSE(doomed);
        EXPECT_EQ(results, 0);
        levelService->DisposeActiveLevel();
        Frame();

        // Enabled again after a disabling, a mode finishes the level on the shot's end, once, after its delay.
        level = Build(mode.levels, 1);
        ASSERT_NE(level, nullptr);
        hub.GetResultEvents().PreparingResultEnter.Add(GameEvent<>::Handler([&results] { ++results; }),
                                                       Engine::Ref<Engine::Object>(level));
        controller = level->GetComponent<ModeController>();
        ASSERT_NE(controller, nullptr);
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        hub.GetShootEvents().FinishShoot({});
        Run(mode.resultDelay - 0.1F);
        EXPECT_EQ(results, 0);
        Run(0.5F);
        EXPECT_EQ(results, 1);
        levelService->DisposeActiveLevel();
        Frame();
    }
}

} // namespace
} // namespace Brindle::Modes
