/*
 * Builds shipped levels one after another under gameRoot and checks what each level controller has
 * put together. Each test writes playerData->level, calls Restart, and then takes the controller
 * from ActiveLevel, so the number must be set before the restart. A controller, with the anchors,
 * grinding controller and skybox reached through it, belongs to one pass of a loop and is fetched
 * again after the next restart. The camera in the sky test stands outside the levels, which is how
 * it can show what a level leaves behind.
 */
#include "game/play/LevelController.h"

#include "game/play/BossAnchors.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelColorChanger.h"
#include "game/play/LevelSkybox.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/modes/BossModeController.h"
#include "game/play/modes/DefaultModeController.h"
#include "game/play/shooting/LevelWall.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/IBossLevelData.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/LevelServiceImpl.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "runtime/Reflection.h"
#include "tests/game/play/LevelFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using Brindle::Cameras::ShootingGalleryCameraMode;
using Brindle::Level::EnvironmentType;
using Brindle::Level::LevelController;
using Brindle::Level::LevelType;
using Brindle::Trophies::TrophyType;

class LevelControllerTest : public Brindle::Testing::LevelFixture {};

// One service plays all thirteen entries in turn, so each level is also built in the place of the
// one before it.
TEST_F(LevelControllerTest, EveryLevelSceneBuildsWithItsAnchorsHoldersWallAndTrophy) {
    // The first eight default records cover the eight default environments; bonus 1 and 2 the kitchen and the
    // pirates; the three boss records the three bosses.
    const auto service = MakeService("a1,a2,a3,a4,a5,a6,a7,a8,b1,b2,c1,c2,c3");
    struct Case {
        EnvironmentType environment;
        TrophyType trophy;
    };
    // The rows stand in the order of the levels string, since the loop pairs them by position
    // alone. BossPhone is the eleventh row, is met at level 11 and so belongs to the entry c1. A
    // row or entry added in only one of the two places shifts every pair after it.
    const Case cases[] = {
        {EnvironmentType::DefaultBlue, TrophyType::None},
        {EnvironmentType::DefaultBrightBlue, TrophyType::None},
        {EnvironmentType::DefaultVioletBlue, TrophyType::None},
        {EnvironmentType::DefaultViolet, TrophyType::None},
        {EnvironmentType::DefaultLightGreen, TrophyType::None},
        {EnvironmentType::DefaultGreen, TrophyType::None},
        {EnvironmentType::DefaultYellow, TrophyType::None},
        {EnvironmentType::DefaultOrange, TrophyType::None},
        {EnvironmentType::BonusKitchen, TrophyType::Bonus_Kitchen},
        {EnvironmentType::BonusPirates, TrophyType::Bonus_Pirates},
        {EnvironmentType::BossPhone, TrophyType::Boss_Phone},
        {EnvironmentType::BossDiamond, TrophyType::Boss_Diamond},
        {EnvironmentType::BossSafe, TrophyType::Boss_Safe},
    };
    int level = 0;
    for (const Case& c : cases) {
        // Entries are counted from 1, hence the increment before the use: the first row plays
        // level 1, the thirteenth level 13.
        playerData->level = ++level;
        SCOPED_TRACE(Runtime::EnumName(c.environment));
        Brindle::Level::LevelServiceExtension::Restart(*service);
        // The service answers the level by its interface. The cast gives null when there is no
        // level or it is of another class, and the assertion ends the test before the pointer is
        // used.
        auto* controller = dynamic_cast<LevelController*>(service->ActiveLevel());
        ASSERT_NE(controller, nullptr);
        const auto data = controller->GetLevelInfo()->LevelData();
        EXPECT_EQ(data->GetEnvironmentType(), c.environment);
        EXPECT_EQ(controller->TrophyType(), c.trophy);
        // No entry mode: the level starts with the record's.
        EXPECT_EQ(controller->StartShootingGalleryCameraMode(), data->GetShootingGalleryCameraMode());
        EXPECT_NE(controller->GetComponent<Brindle::Level::LevelSkybox>(), nullptr);

        const auto* anchors = Brindle::Level::LevelControllerExtension::GetAnchors(*controller);
        ASSERT_NE(anchors, nullptr);
        for (Engine::Transform* anchor :
             {anchors->GrindableDemoRoot(), anchors->GrindableBeforeShotRoot(), anchors->TargetsRoot(),
              anchors->CameraGrinderIdle(), anchors->CameraGrinderCut(), anchors->CameraDemo(),
              anchors->CameraBeforeShot(), anchors->CameraBeforeShotSide(), anchors->CameraJudgesFace()}) {
            // A missing anchor has to stop the test here, because the next line calls through the
            // pointer.
            ASSERT_NE(anchor, nullptr);
            EXPECT_TRUE(anchor->IsChildOf(controller->transform()));
        }
        ASSERT_FALSE(anchors->JudgeAnchors().empty());
        for (const auto& seat : anchors->JudgeAnchors()) {
            // The seat is tested before it is followed, so an empty one counts as a failure and
            // the loop still goes on to the other seats.
            EXPECT_TRUE(seat && seat->IsChildOf(controller->transform()));
        }
        const Engine::Bounds judges = anchors->GetJudgesBounds();
        // The product of the three sides is 0 as soon as one of them is, so bounds of 4 by 0 by 2
        // fail although two sides have a length.
        EXPECT_GT(judges.size().x * judges.size().y * judges.size().z, 0.0F);
        ASSERT_NE(anchors->CannonSkinController(), nullptr);
        EXPECT_TRUE(anchors->CannonSkinController()->canonRoot);

        const bool boss = controller->GetLevelInfo()->LevelType() == LevelType::Boss;
        const auto* bossAnchors = Brindle::Level::LevelControllerExtension::GetBossAnchors(*controller);
        // Comparing the two truth values checks both directions: a boss level must have boss
        // anchors, and a default or bonus level must have none.
        EXPECT_EQ(bossAnchors != nullptr, boss);
        if (bossAnchors != nullptr) {
            EXPECT_TRUE(bossAnchors->grindablesRack);
        }
        // The grinding controller with the level's grinder, and the mode controller of the level's kind, which has
        // created the level's first grindable.
        const auto* grinding = Brindle::Level::LevelControllerExtension::GetGrindingController(*controller);
        ASSERT_NE(grinding, nullptr);
        EXPECT_NE(grinding->Grinder(), nullptr);
        // The type of the active grindable is read through this pointer below, so its absence ends
        // the test.
        ASSERT_NE(grinding->ActiveGrindable(), nullptr);
        EXPECT_EQ(controller->GetComponent<Brindle::Modes::Boss::BossModeController>() != nullptr, boss);
        EXPECT_EQ(controller->GetComponent<Brindle::Modes::Default::DefaultModeController>() != nullptr, !boss);
        // A boss record holds a list of grindables and the level starts with the first; a bonus
        // record names a single one. For a default level only the presence of an active grindable
        // is checked, not its type.
        if (boss) {
            const auto record = std::dynamic_pointer_cast<const Brindle::Data::Boss::IBossLevelData>(data);
            EXPECT_EQ(grinding->ActiveGrindable()->Type(), record->GetGrindables().front());
        } else if (controller->GetLevelInfo()->LevelType() == LevelType::Bonus) {
            const auto record = std::dynamic_pointer_cast<const Brindle::Data::Levels::DefaultLevelAssetData>(data);
            EXPECT_EQ(grinding->ActiveGrindable()->Type(), record->GrindableType());
        }
        // Default and bonus scenes tint a renderer of theirs when a target is hit; a boss has no level colour.
        const auto* changer = controller->GetComponentInChildren<Brindle::Level::LevelColorChanger>();
        EXPECT_EQ(changer != nullptr, !boss);
        if (changer != nullptr) {
            const auto* renderer = changer->GetComponent<Engine::Renderer>();
            ASSERT_NE(renderer, nullptr);
            // Having a renderer is not enough, as one without materials would leave nothing to
            // tint.
            EXPECT_GT(renderer->materialCount(), 0);
        }
        const auto* wall = controller->GetComponentInChildren<Brindle::ShootingGallery::Cannon::LevelWall>();
        ASSERT_NE(wall, nullptr);
        const auto* collider = wall->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        Frame();
        // All levels share this parent, so a root left over from the previous pass would make the
        // count 2. The count is taken after a frame has run, not straight after the restart.
        EXPECT_EQ(gameRoot->transform()->childCount(), 1);
    }
}

// The record c1 is played twice, once bare and once with a letter after it, so the different
// result can come only from the entry. The entry a1ab is expected to give mode 28 and c1d mode 4,
// while c1 falls back to its record.
TEST_F(LevelControllerTest, TheEntrysCameraModeWinsOverTheRecordsUnlessItIsNone) {
    const auto service = MakeService("a1ab,c1,c1d");
    struct Case {
        int level;
        std::optional<ShootingGalleryCameraMode> expected; // nothing: the record's
    };
    for (const Case& c : {Case{1, static_cast<ShootingGalleryCameraMode>(28)}, Case{2, std::nullopt},
                          Case{3, static_cast<ShootingGalleryCameraMode>(4)}}) {
        playerData->level = c.level;
        Brindle::Level::LevelServiceExtension::Restart(*service);
        const auto* controller = dynamic_cast<LevelController*>(service->ActiveLevel());
        ASSERT_NE(controller, nullptr);
        // The record's mode is read in every case, because the argument of value_or is evaluated
        // first, but it is compared only where the row holds nothing.
        EXPECT_EQ(controller->StartShootingGalleryCameraMode(),
                  c.expected.value_or(controller->GetLevelInfo()->LevelData()->GetShootingGalleryCameraMode()))
            << c.level;
    }
}

TEST_F(LevelControllerTest, ALevelWithASkySetsItOnTheGameCameraUntilItIsGoneAndOneWithoutLeavesTheCamera) {
    auto* camera = Make("GameCamera")->AddComponent<Engine::Camera>();
    // The camera starts with a value other than Skybox, so both the change and the return to it
    // can be seen.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // The level's parent starts inactive, so that the sky can be given its camera before it wakes.
    gameRoot->SetActive(false);
    const auto service = MakeService("a1,c1");
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        playerData->level = level;
        Brindle::Level::LevelServiceExtension::Restart(*service);
        auto* controller = dynamic_cast<LevelController*>(service->ActiveLevel());
        ASSERT_NE(controller, nullptr);
        controller->GetComponent<Brindle::Level::LevelSkybox>()->gameCamera = camera;
        gameRoot->SetActive(true);
        const auto provider =
            std::dynamic_pointer_cast<Brindle::Level::ISkyboxProvider>(controller->GetLevelInfo()->LevelData());
        // Whether a level has a sky is asked of its data: only records that implement
        // ISkyboxProvider take the first branch. The other branch expects the camera to be exactly
        // as it was set up.
        if (provider != nullptr) {
            ASSERT_NE(provider->GetSkyboxMaterial(), nullptr);
            EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::Skybox);
            const auto* sky = camera->GetComponent<Engine::Skybox>();
            ASSERT_NE(sky, nullptr);
            EXPECT_EQ(sky->material(), provider->GetSkyboxMaterial());
        } else {
            EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::SolidColor);
            EXPECT_EQ(camera->GetComponent<Engine::Skybox>(), nullptr);
        }
        service->DisposeActiveLevel();
        Frame();
        // These checks run for both levels. After one with a sky they show that the old clear
        // flags are back and the added Skybox component is gone.
        EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::SolidColor);
        EXPECT_EQ(camera->GetComponent<Engine::Skybox>(), nullptr);
        // The next level must again be built under an inactive parent, or it would wake before its
        // camera is assigned.
        gameRoot->SetActive(false);
    }
}

} // namespace
