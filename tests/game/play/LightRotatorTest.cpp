/*
 * Drives a LightRotator on a bare object and compares the light's rotation with the angles in the
 * shipped LevelsData. Two inputs reach the rotator: game states, applied by a direct call that
 * snaps the light, and grind events from the shared event service, which start timed turns. Snaps
 * are checked at once, while turns need frames to run, so the tests let Seconds pass before they
 * look.
 */
#include "game/play/LightRotator.h"

#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Brindle::Game::GameStateType;
using Engine::Quaternion;

class LightRotatorTest : public Brindle::Testing::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        levels = Brindle::Data::DataHub::Instance().Levels();
        ASSERT_NE(levels, nullptr);
        light = Make("Light");
        rotator = light->AddComponent<Brindle::Lights::LightRotator>();
    }

    // Rotations are compared by the angle between them, which leaves room for the small rounding
    // error at the end of a turn.
    void ExpectRotation(const Quaternion& expected) const {
        EXPECT_LT(Quaternion::Angle(light->transform()->rotation(), expected), 0.05F);
    }
    void Seconds(float seconds) {
        // One frame is added to seconds times 60, so that a product cut down to a whole number
        // does not fall short: 1.0 gives 61 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0F) + 1; ++i) {
            Frame();
        }
    }
    const Brindle::Services::Events::GrindEvents& Grind() const {
        return Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
    }

    std::shared_ptr<Brindle::Data::Levels::LevelsData> levels;
    Engine::GameObject* light = nullptr;
    Brindle::Lights::LightRotator* rotator = nullptr;
};

TEST_F(LightRotatorTest, GrindingAndMenuSnapTheLightAndTheOtherStatesLeaveIt) {
    const Quaternion start = Quaternion::Euler(10, 20, 30);
    struct Case {
        GameStateType state;
        Quaternion expected;
    };
    const Case cases[] = {{GameStateType::Grinding, Quaternion::Euler(levels->LightRotationOnGrinder())},
                          {GameStateType::Menu, Quaternion::Euler(levels->LightRotationOnLobby())},
                          {GameStateType::ShootingGallery, start},
                          {GameStateType::Result, start},
                          {GameStateType::Shop, start}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.state));
        // The rotation is put back before each state, otherwise the snap of an earlier row would
        // still be there when a row expects the light untouched.
        light->transform()->SetRotation(start);
        rotator->ApplyGameState(c.state);
        ExpectRotation(c.expected);
    }
}

TEST_F(LightRotatorTest, TheGrindablesWayTurnsTheLightAndMenuSnapsItEvenMidTurn) {
    const Quaternion grinder = Quaternion::Euler(levels->LightRotationOnGrinder());
    const Quaternion cannon = Quaternion::Euler(levels->LightRotationOnCannon());
    rotator->ApplyGameState(GameStateType::Grinding);
    Grind().MoveGrindableToDemo(0.5F, Engine::Ease::Linear);
    Seconds(0.6F);
    // This 0.5 is the share of the way from the grinder's rotation to the cannon's, not the
    // duration of 0.5 seconds given above.
    ExpectRotation(Quaternion::Slerp(grinder, cannon, 0.5F));

    Grind().BeginMovingGrindableToCannon(1.0F, Engine::Ease::Linear);
    Seconds(1.1F);
    ExpectRotation(cannon);

    // The light already stands at the cannon's rotation, and a new turn from there would cover no
    // distance.
    light->transform()->SetRotation(grinder);
    Grind().BeginMovingGrindableToCannon(1.0F, Engine::Ease::Linear);
    Seconds(0.3F);
    EXPECT_GT(Quaternion::Angle(light->transform()->rotation(), grinder), 0.5F); // under way
    rotator->ApplyGameState(GameStateType::Menu);
    // About 0.7 seconds of the turn were left, so a turn that had survived Menu would have moved
    // the light by now.
    Seconds(1.0F);
    // The turn was ended: the light stays where Menu put it.
    ExpectRotation(Quaternion::Euler(levels->LightRotationOnLobby()));
}

TEST_F(LightRotatorTest, ADisabledRotatorNeitherHearsNorFinishesATurn) {
    const Quaternion grinder = Quaternion::Euler(levels->LightRotationOnGrinder());
    rotator->ApplyGameState(GameStateType::Grinding);
    Grind().BeginMovingGrindableToCannon(1.0F, Engine::Ease::Linear);
    Seconds(0.2F);
    const Quaternion partWay = light->transform()->rotation();
    rotator->SetEnabled(false);
    Seconds(1.0F);
    // A full second exceeds what was left of the turn, so standing still shows that disabling
    // stopped it.
    EXPECT_LT(Quaternion::Angle(light->transform()->rotation(), partWay), 0.05F);
    light->transform()->SetRotation(grinder);
    Grind().MoveGrindableToDemo(0.1F, Engine::Ease::Linear);
    Seconds(0.3F);
    ExpectRotation(grinder);
}

} // namespace
