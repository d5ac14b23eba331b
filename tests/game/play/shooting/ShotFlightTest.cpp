// The shot's straight flight and its rest wobble, and the level wall's crack effect where a shot strikes it.

#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/LevelWall.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Brindle::ShootingGallery::Cannon::CannonShotPhysics;
using Brindle::ShootingGallery::Cannon::LevelWall;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ShotFlightTest : public Brindle::Testing::ShippedContentTest {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

TEST(ShotPathTest, TheShotFliesStraightAlongItsLaunchForwardTiltedByPitchAndTurnedByYawAndRoll) {
    struct Case {
        const char* name;
        Vector3 angles;
        Vector3 expected; // after 2 s at 3 units a second from (1, 2, 3)
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {1, 2, 9}},
        {"turned right", {0, 90, 0}, {7, 2, 3}},
        {"turned back", {0, 180, 0}, {1, 2, -3}},
        {"pitched down 30 degrees", {30, 0, 0}, {1, 2 - 3, 3 + 6 * 0.8660254F}},
        {"pitched up 30 degrees", {-30, 0, 0}, {1, 2 + 3, 3 + 6 * 0.8660254F}},
        {"a roll turns the pitched path about the forward axis", {30, 0, 90}, {1 + 3, 2, 3 + 6 * 0.8660254F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(CannonShotPhysics::GetNewPosition({1, 2, 3}, c.angles, 2.0F, 3.0F), c.expected);
    }
    // At time 0 the shot is where it left.
    ExpectNear(CannonShotPhysics::GetNewPosition({1, 2, 3}, {10, 20, 30}, 0.0F, 50.0F), {1, 2, 3});
}

TEST_F(ShotFlightTest, ALaunchedShotMovesOnGameTimeFromItsOriginUntilStoppedThenWobblesInPlace) {
    auto* shot = Make("CannonShot_Bat")->AddComponent<CannonShotPhysics>();
    shot->transform()->SetPosition({0, 1, 5});
    shot->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(shot->IsStart());
    Frames(3);
    ExpectNear(shot->transform()->position(), {0, 1, 5}); // waiting for the launch

    shot->Shoot(6.0F);
    EXPECT_TRUE(shot->IsStart());
    EXPECT_EQ(shot->Speed(), 6.0F);
    Frame();
    ExpectNear(shot->transform()->position(), {0, 1, 5}); // the first frame places it at its origin
    Frames(30);
    ExpectNear(shot->transform()->position(), {3, 1, 5}); // half a second at 6 along its forward (+x)

    // Slow motion slows the flight: the clock runs on scaled time. Each frame places the shot by the time up to
    // the frame before, so the first slow frame still moves by a full-speed step: 6 (31 / 60 + 29 / 120) = 4.55.
    Engine::Time::SetTimeScale(0.5F);
    Frames(30);
    ExpectNear(shot->transform()->position(), {4.55F, 1, 5});
    Engine::Time::SetTimeScale(1.0F);

    shot->Stop();
    EXPECT_FALSE(shot->IsStart());
    EXPECT_EQ(shot->Speed(), 0.0F);
    const Vector3 restForward = shot->transform()->forward();
    shot->Shake();
    const auto data = Brindle::Data::DataHub::Instance().ShootingGallery();
    const float limit = data->ShotShakeAttackAngleLimit();
    float largest = 0.0F;
    const int frames = static_cast<int>(data->ShotShakeDuration() * 60.0F) + 2;
    for (int i = 0; i < frames; ++i) {
        Frame();
        // It tilts its flight axis by at most the limit (the roll about that axis is free).
        const float tilt = Vector3::Angle(restForward, shot->transform()->forward());
        largest = std::max(largest, tilt);
        EXPECT_LE(tilt, limit + 1e-2F);
    }
    ExpectNear(shot->transform()->position(), {4.55F, 1, 5}); // it quivers where it stopped
    EXPECT_GT(largest, 0.0F);
    EXPECT_FALSE(Engine::Tweens::IsTweening(shot));
}

TEST_F(ShotFlightTest, AWallShowsOneCrackEffectWhereTheShotStruckItLookingAlongItsCrackDirection) {
    struct Case {
        LevelWall::CrackDirectionType direction;
        Vector3 look; // in the world, for a wall turned 90 degrees about up
    };
    const Case cases[] = {
        {LevelWall::CrackDirectionType::None, {1, 0, 0}},
        {LevelWall::CrackDirectionType::Back, {-1, 0, 0}},
        {LevelWall::CrackDirectionType::Right, {0, 0, -1}},
        {LevelWall::CrackDirectionType::Left, {0, 0, 1}},
    };
    auto events = Gx::Services::ServicesHub::Instance().GameEventService();
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.direction));
        auto* wallObject = Make("Wall");
        wallObject->transform()->SetPosition({0, 1, 20});
        wallObject->transform()->SetEulerAngles({0, 90, 0});
        wallObject->transform()->SetLocalScale({0.5F, 3, 10});
        wallObject->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* wall = wallObject->AddComponent<LevelWall>();
        wall->crackDirectionType = c.direction;
        auto* other = Make("OtherWall")->AddComponent<LevelWall>();

        // A shot flying along +z (its up axis), 1.5 units right of the wall's centre, short of the face.
        auto* shot = Make("Grindable");
        shot->transform()->SetPosition({1.5F, 1, 17});
        shot->transform()->SetEulerAngles({90, 0, 0});
        ExpectNear(wall->GetHitVfxPosition(*shot->transform()), {1.5F, 1, 19.75F});

        events->GetShootEvents().HitWall({other, shot->transform()});
        EXPECT_EQ(wall->VfxWallDestruction(), nullptr); // a hit on another wall
        events->GetShootEvents().HitWall({wall, shot->transform()});
        Engine::GameObject* effect = wall->VfxWallDestruction();
        ASSERT_NE(effect, nullptr);
        ExpectNear(effect->transform()->forward(), c.look);
        ExpectNear(effect->transform()->position(), Vector3(1.5F, 1, 19.75F) + c.look * 0.1F);

        // A second hit on the same wall, elsewhere, shows no second effect.
        shot->transform()->SetPosition({-2, 1, 18});
        events->GetShootEvents().HitWall({wall, shot->transform()});
        EXPECT_EQ(wall->VfxWallDestruction(), effect);
        ExpectNear(effect->transform()->position(), Vector3(1.5F, 1, 19.75F) + c.look * 0.1F);

        // A shot the ray finds no wall for (beside it) marks its own position; the effect goes with its wall.
        shot->transform()->SetPosition({30, 1, 17});
        ExpectNear(wall->GetHitVfxPosition(*shot->transform()), {30, 1, 17});
        const Engine::Ref<Engine::GameObject> kept(effect);
        Engine::Object::Destroy(wallObject);
        Engine::Object::Destroy(other->gameObject());
        Engine::Object::Destroy(shot);
        Frame();
        EXPECT_FALSE(kept);
    }
}

} // namespace
