#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Mathf.h"
#include "game/play/controls/StickRoller.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/FakeStick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Brindle::Grinding {
namespace {

using Progress::GrindProgress;
using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

constexpr int FramesPerSecond = 60;

// How the shipped grindables grind against the shipped purple grinder under the stick controls (the built-in
// control mode): the pace the content's values give a grind. Each kind is ground twice on a fresh grinder: once
// by a finger that touches and holds still (the grinder's first slice alone), and once by a finger that drags
// steadily at half a screen width per second, as a player does: out from where it went down to a full push, then
// round at that distance. The frames from the touch to the finish make the table this test prints.
class GrindPaceTest : public Testing::LevelFixture {
protected:
    struct Grind {
        int framesToFinish = -1;
        float progress = 0;
        float incorrect = 0;
        float steepestHint = 0;
    };

    // The finger half a screen width a second from where it went down: straight out to the distance of a full push
    // (the data's stick sensitivity sets it), then round at that distance.
    static void Steady(int frame, Testing::FakeStick& stick) {
        constexpr float Speed = 0.5F;
        const float reach = 1.0F / Data::DataHub::Instance().Grindables()->ControlSensitivity();
        const float travelled = Speed * static_cast<float>(frame + 1) / FramesPerSecond;
        stick.touching = true;
        stick.power = std::min(1.0F, travelled / reach);
        const float angle = std::max(0.0F, travelled - reach) / reach;
        stick.direction = {std::cos(angle), std::sin(angle)};
    }

    static void Hold(int /*frame*/, Testing::FakeStick& stick) {
        stick.touching = true;
        stick.power = 0.0F;
    }

    Grind Run(GrindableType type, void (*finger)(int, Testing::FakeStick&), int frames) {
        Grind grind;
        Engine::GameObject* level = Make("Level");
        Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(
                                Paths::Skins::GetGrinderSkin(Upgrade::GrinderSkinType::Purple)),
                            level->transform());
        auto* controller = level->AddComponent<GrindingController>();
        bool finished = false;
        Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().GrindFinished.Add(
            GameEvent<const GrindFinishEventInfo&>::Handler(
                [&finished](const GrindFinishEventInfo&) { finished = true; }),
            Engine::Ref<Engine::Object>(level));
        GrindableRoot* root = controller->CreateGrindable(type);
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        if (const auto* roller = root->GetComponent<Controls::StickRoller>()) {
            for (int degrees = 0; degrees < 360; degrees += 5) {
                const float angle = static_cast<float>(degrees) * Engine::Mathf::Deg2Rad;
                grind.steepestHint =
                    std::max(grind.steepestHint, roller->GetHintAttackAngle({std::cos(angle), std::sin(angle)}));
            }
        }
        for (int frame = 0; frame < frames && !finished; ++frame) {
            finger(frame, *stick);
            Frame();
            if (finished) {
                grind.framesToFinish = frame + 1;
            }
        }
        const GrindProgress& progress = *GrindableRootExtension::GetProgress(*root);
        grind.progress = progress.CorrectProgress() + progress.IncorrectProgress();
        grind.incorrect = progress.IncorrectProgress();
        stick->touching = false;
        Engine::Object::DestroyImmediate(level);
        Frame();
        return grind;
    }

    Testing::FakeStick* stick = nullptr;
};

TEST_F(GrindPaceTest, EveryKindTakesAFewSecondsOfSteadyDraggingAndTheFirstSliceIsOnlyAStart) {
    stick = Make("Stick")->AddComponent<Testing::FakeStick>();
    const auto grindables = Data::DataHub::Instance().Grindables();
    std::printf("%-20s %8s %14s %8s %10s %12s\n", "kind", "touch", "steady drag", "seconds", "incorrect",
                "lean at line");
    for (const GrindableType type : grindables->Order()) {
        const std::string name(Runtime::EnumName(type));
        SCOPED_TRACE(name);
        const Grind touch = Run(type, &GrindPaceTest::Hold, FramesPerSecond);
        const Grind steady = Run(type, &GrindPaceTest::Steady, 8 * FramesPerSecond);
        std::printf("%-20s %8.2f %8d frames %8.2f %10.2f %12.1f\n", name.c_str(), touch.progress, steady.framesToFinish,
                    static_cast<float>(steady.framesToFinish) / FramesPerSecond, steady.incorrect, steady.steepestHint);

        // The first slice leaves the rest of the grind to the player's lean, and finishes nothing.
        EXPECT_EQ(touch.framesToFinish, -1);
        EXPECT_LT(touch.progress, 0.7F);
        // A steady drag grinds it down in a few seconds, without grinding into the part to save.
        EXPECT_GE(steady.framesToFinish, FramesPerSecond);
        EXPECT_LE(steady.framesToFinish, 6 * FramesPerSecond);
        EXPECT_LT(steady.incorrect, 0.1F);
    }
}

} // namespace
} // namespace Brindle::Grinding
