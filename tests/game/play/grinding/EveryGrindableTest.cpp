#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Mathf.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/FakeStick.h"

#include <cmath>

namespace Brindle::Grinding {
namespace {

using Progress::GrindProgress;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

// Every shipped grindable, set up by its root against the shipped purple grinder and ground by a stick circling at
// full power (the stick controls, the built-in control mode).
class EveryGrindableTest : public Testing::LevelFixture {};

TEST_F(EveryGrindableTest, ACirclingStickGrindsEachKindToItsFinishAndItsRecordsVolumesFitItsParts) {
    auto* stick = Make("Stick")->AddComponent<Testing::FakeStick>();
    const auto grindables = Data::DataHub::Instance().Grindables();
    for (const GrindableType type : grindables->Order()) {
        SCOPED_TRACE(Runtime::EnumName(type));
        Engine::GameObject* level = Make("Level");
        Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(
                                Paths::Skins::GetGrinderSkin(Upgrade::GrinderSkinType::Purple)),
                            level->transform());
        auto* controller = level->AddComponent<GrindingController>();
        int finished = 0;
        Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().GrindFinished.Add(
            GameEvent<const GrindFinishEventInfo&>::Handler([&finished](const GrindFinishEventInfo&) { ++finished; }),
            Engine::Ref<Engine::Object>(level));
        GrindableRoot* root = controller->CreateGrindable(type);

        // The record's volumes are shares of the parts the split made: full progress is within reach, and losing
        // the volume to save loses no more than the part to save holds.
        const auto data = grindables->Get(type);
        const float cut = GrindProgress::MeasurePart(root->MeshFilterToCut());
        const float save = GrindProgress::MeasurePart(root->MeshFilterToSave());
        EXPECT_GT(data->VolumeToCut(), 0.2F * cut);
        EXPECT_LE(data->VolumeToCut(), cut);
        EXPECT_LE(data->ManualVolumeToSave(), save);
        EXPECT_LE(data->AutoRotateAndTiltVolumeToSave(), save);
        // The grinder reaches only the rim of the part to save next to the line: grinding below it as much as the
        // whole grind takes above it fills the incorrect bar in every control mode.
        EXPECT_LE(data->ManualVolumeToSave(), data->VolumeToCut());
        EXPECT_LE(data->AutoRotateAndTiltVolumeToSave(), data->VolumeToCut());

        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        stick->touching = true;
        stick->power = 1.0F;
        for (int frame = 0; frame < 300 && finished == 0; ++frame) {
            const float angle = static_cast<float>(frame) * 6.0F * Engine::Mathf::Deg2Rad;
            stick->direction = {std::cos(angle), std::sin(angle)};
            Frame();
        }
        EXPECT_EQ(finished, 1);
        const GrindProgress& progress = *GrindableRootExtension::GetProgress(*root);
        EXPECT_GE(progress.CorrectProgress() + progress.IncorrectProgress(), 1.0F - 1e-6F);
        stick->touching = false;
        Engine::Object::DestroyImmediate(level);
        Frame();
    }
}

} // namespace
} // namespace Brindle::Grinding
