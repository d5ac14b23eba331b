// The level controller adds the level's three sound cues by their registered names, since they live in the
// presentation above the gameplay: where the presentation is linked, every kind of level carries them, and they go
// with the level.

#include "engine/core/Ref.h"
#include "game/ui/sound/GrindingSoundsController.h"
#include "game/ui/sound/ResultSoundsController.h"
#include "game/ui/sound/ShootingGallerySoundsController.h"
#include "tests/game/play/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Sounds::GrindingSoundsController;
using Brindle::Sounds::ResultSoundsController;
using Brindle::Sounds::ShootingGallerySoundsController;

class LevelSoundCuesTest : public Brindle::Testing::LevelFixture {};

TEST_F(LevelSoundCuesTest, DefaultAndBossLevelsCarryTheGrindingShootingAndResultCuesWhichGoWithTheLevel) {
    for (const int level : {1, 2}) { // a default level, then a boss level
        SCOPED_TRACE(level);
        auto* controller = Build("a1,c1", level);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetComponents<GrindingSoundsController>().size(), 1U);
        EXPECT_EQ(controller->GetComponents<ShootingGallerySoundsController>().size(), 1U);
        EXPECT_EQ(controller->GetComponents<ResultSoundsController>().size(), 1U);
        const Engine::Ref<GrindingSoundsController> cue(controller->GetComponent<GrindingSoundsController>());
        levelService->DisposeActiveLevel();
        Frame();
        EXPECT_EQ(cue.Get(), nullptr);
    }
}

} // namespace
