// The cannon: the power swing and the zone a tap picks, the remote speed of the swing, the skin's shot animation
// and the holder that builds the skin.

#include "game/play/shooting/Cannon.h"
#include "game/play/CannonSkinController.h"
#include "game/play/shooting/CannonAnimation.h"
#include "game/play/shooting/CannonPower.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/AbTestData.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/runtime/Services.h"
#include "tests/game/play/controls/AbTestRecord.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

using Brindle::ShootingGallery::Cannon::CannonAnimation;
using Brindle::ShootingGallery::Cannon::Angle::CannonPower;
using Brindle::Upgrade::CannonSkinType;
using Gx::Services::AimZone;

class CannonTest : public Brindle::Testing::ShippedContentTest {
protected:
    void TearDown() override {
        ShippedContentTest::TearDown();
        // The remote values' test registers its A/B-test service.
        Modules::General::Services::ResetForTests();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

TEST_F(CannonTest, TheSwingFallsAndRisesEachLegAndATapPicksTheZoneOfThePowerWhereItStops) {
    const auto data = Brindle::Data::DataHub::Instance().ShootingGallery();
    // The tweening layer's default ease is OutQuad: a leg from a to b stands at a + (b - a)(1 - (1 - x)^2) after
    // the share x of its 0.75 s; the shipped thresholds are 0.1, 0.22, 0.36, 0.55, 0.77 and 1.
    struct Case {
        int frames;
        float power;
        AimZone zone;
    };
    const Case cases[] = {
        {5, 0.790123F, AimZone::Yellow3},  // just after the load, high up
        {15, 0.444444F, AimZone::Yellow1}, // a third of the first leg down
        {30, 0.111111F, AimZone::LightGreen1},
        {36, 0.04F, AimZone::Green},
        {45, 0.0F, AimZone::Green},            // the bottom of the swing
        {51, 0.248889F, AimZone::LightGreen2}, // on the way back up
        {57, 0.462222F, AimZone::Yellow1},
        {65, 0.691358F, AimZone::Yellow2},
        {90, 1.0F, AimZone::Yellow3}, // the top again
        {135, 0.0F, AimZone::Green},  // and the bottom once more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        auto* power = Make("Gallery")->AddComponent<CannonPower>();
        EXPECT_EQ(power->Power(), 0.0F);
        power->Restart();
        EXPECT_EQ(power->Power(), 1.0F);
        Frames(c.frames);
        power->Stop();
        EXPECT_NEAR(power->Power(), c.power, 1e-4F);
        EXPECT_EQ(data->GetAimZone(power->Power()), c.zone);
        // Stopped, the power stays where the tap left it.
        Frames(10);
        EXPECT_NEAR(power->Power(), c.power, 1e-4F);
        Engine::Object::DestroyImmediate(power->gameObject());
    }
}

TEST_F(CannonTest, TheRemoteSpeedOfTheSwingIsReadAtEveryLegAndABadValueKeepsTheBuiltInSpeed) {
    const auto service = Brindle::Testing::AbTestServiceOfRecord::Register();
    service->data->cannonAngleArrowSpeedMultiplier = 3; // a leg of 0.25 s, 15 frames
    auto* power = Make("Gallery")->AddComponent<CannonPower>();
    power->Restart();
    Frames(15);
    EXPECT_NEAR(power->Power(), 0.0F, 1e-5F);
    // The leg now running began at 3; the change shows from the next leg on (0.5 s, 30 frames).
    service->data->cannonAngleArrowSpeedMultiplier = 1.5F;
    Frames(15);
    EXPECT_NEAR(power->Power(), 1.0F, 1e-5F);
    Frames(15);
    EXPECT_GT(power->Power(), 0.1F);
    Frames(15);
    EXPECT_NEAR(power->Power(), 0.0F, 1e-5F);

    // A multiplier of 0, below 0 or not a number would stop the swing or run it backwards: the built-in speed
    // (0.75 s, 45 frames) stands in for it.
    for (float bad : {0.0F, -2.0F, std::numeric_limits<float>::quiet_NaN()}) {
        service->data->cannonAngleArrowSpeedMultiplier = bad;
        power->Restart();
        Frames(44);
        EXPECT_GT(power->Power(), 0.0F) << bad;
        Frames(1);
        EXPECT_NEAR(power->Power(), 0.0F, 1e-5F) << bad;
        power->Stop();
    }

    // A destroyed power leaves no swing behind.
    power->Restart();
    Engine::Object::DestroyImmediate(power->gameObject());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(CannonTest, TheShotClipShowsTheChargeThenSendsTheShotOnceAndLeavesItsEffect) {
    Gx::Services::ServicesHub::Instance().PrefsService()->SetString("cannon_skin", "Gold");
    auto* holder = Make("Holder");
    auto* root = Make("Root", holder);
    holder->SetActive(false);
    auto* controller = holder->AddComponent<Brindle::Upgrade::CannonSkinController>();
    controller->canonRoot = root->transform();
    holder->SetActive(true);
    ASSERT_EQ(controller->GetSkin(), CannonSkinType::Gold);
    auto* cannon = controller->Cannon();
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->transform()->parent(), root->transform());
    EXPECT_EQ(cannon->gameObject()->name(), "Cannons_Gold(Clone)");

    CannonAnimation* animation = cannon->Animation();
    ASSERT_NE(animation, nullptr);
    Engine::GameObject* charge = animation->powerVfxRoot.Get();
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->activeSelf()); // hidden from the start
    int shots = 0;
    animation->PlayShotAnimations([&shots] { ++shots; });
    Frames(6);
    EXPECT_TRUE(charge->activeSelf());
    EXPECT_EQ(shots, 0);
    Frames(60);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(charge->activeSelf());
    EXPECT_FALSE(animation->HasShotCallback());
    EXPECT_EQ(animation->shotVfxRoot->childCount(), 1);

    // The clip played again without a new shot (a second trigger, a replayed state) shows its effect, but the
    // shot that was sent is not sent again.
    animation->animator->SetTrigger(CannonAnimation::Shot());
    Frames(66);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(animation->shotVfxRoot->childCount(), 2);
}

TEST_F(CannonTest, AHolderWithADefaultSkinBuildsItWhateverThePlayerChoseAndEveryParentIsTheCannons) {
    Gx::Services::ServicesHub::Instance().PrefsService()->SetString("cannon_skin", "Gold");
    struct Case {
        CannonSkinType holderSkin;
        const char* stored;
        CannonSkinType built;
    };
    const Case cases[] = {
        {CannonSkinType::Bonus_Pirates, "Gold", CannonSkinType::Bonus_Pirates},
        {CannonSkinType::None, "Moon", CannonSkinType::Moon},
        {CannonSkinType::None, "moon", CannonSkinType::Star}, // not a name: the default skin
        {CannonSkinType::None, "", CannonSkinType::Star},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Gx::Services::ServicesHub::Instance().PrefsService()->SetString("cannon_skin", c.stored);
        auto* holder = Make("Holder", nullptr, false);
        auto* controller = holder->AddComponent<Brindle::Upgrade::CannonSkinController>();
        controller->canonRoot = holder->transform();
        controller->defaultCannonSkin = c.holderSkin;
        holder->SetActive(true);
        ASSERT_NE(controller->Cannon(), nullptr);
        EXPECT_EQ(controller->Cannon()->gameObject()->name(), "Cannons_" + Runtime::EnumName(c.built) + "(Clone)");
        Engine::Object::DestroyImmediate(holder);
    }
}

} // namespace
