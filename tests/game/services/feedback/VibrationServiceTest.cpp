// The vibration service: the stored switch, the global gate on game time and the per-kind gaps on real time.

#include "game/services/feedback/VibrationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CustomPrefsService.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Gx::Services::CustomPrefsService;
using Gx::Services::VibrationService;
using Platform::HapticPlayer;
using Platform::HapticType;

class VibrationServiceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Swaps in an empty store in memory, so the switch starts unset and the tests leave stored
        // preferences alone. The former store is kept to be put back in TearDown.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        HapticPlayer::ClearPlayed();
        // Made here and not beside its member, so that it is built after the engine is set up and
        // the in-memory store is in place.
        vibrations = std::make_shared<VibrationService>(prefs);
    }
    void TearDown() override {
        // The list of played haptics is static and outlives the fixture, so it is emptied on both
        // sides of a test.
        HapticPlayer::ClearPlayed();
        Engine::PlayerPrefs::SetStore(previous);
        EngineTest::TearDown();
    }

    static std::vector<HapticType> Played() {
        std::vector<HapticType> kinds;
        for (const auto& record : HapticPlayer::Played()) {
            kinds.push_back(record.type);
        }
        return kinds;
    }

    std::shared_ptr<Engine::PrefsStore> previous;
    std::shared_ptr<CustomPrefsService> prefs = std::make_shared<CustomPrefsService>();
    std::shared_ptr<VibrationService> vibrations;
};

TEST_F(VibrationServiceTest, TheServiceMakesItsPlayerObjectAndAFreshInstallHasHapticsOn) {
    EXPECT_NE(Engine::GameObject::Find("VibrationPlayer"), nullptr);
    EXPECT_FALSE(vibrations->IsVibrationDisabled());
    vibrations->SetIsVibrationDisabled(true);
    // The fallback of -1 differs from both switch values, so reading 1 proves that the setting was
    // really written to the store.
    EXPECT_EQ(prefs->GetInt("is_vibration_disabled", -1), 1);
    vibrations->PlayVibration(HapticType::LightImpact);
    EXPECT_TRUE(Played().empty());
    vibrations->SetIsVibrationDisabled(false);
    vibrations->PlayVibration(HapticType::LightImpact);
    EXPECT_EQ(Played(), std::vector<HapticType>{HapticType::LightImpact})
        << "a haptic asked for while switched off recorded no time";
}

TEST_F(VibrationServiceTest, TheGateAndTheGapsDropRequestsInsideTheirWaits) {
    // Each step: seconds to advance (one frame), then the kind asked for and whether it plays.
    struct Step {
        double advance;
        HapticType kind;
        bool plays;
    };
    // Counted from the first request, the steps fall at 0, 0, 0.02, 0.06 and 0.12 s. The heavy
    // impact at 0.02 s is dropped although none has played yet, so the gate holds back other kinds
    // too; by 0.06 s it has opened again.
    const Step steps[] = {
        {0.0, HapticType::LightImpact, true},   {0.0, HapticType::LightImpact, false},
        {0.02, HapticType::HeavyImpact, false}, {0.04, HapticType::LightImpact, true},
        {0.06, HapticType::HeavyImpact, true},
    };
    Frame();
    for (const Step& step : steps) {
        // A step of zero runs no frame, which puts its request in the same frame as the one
        // before.
        if (step.advance > 0.0) {
            Frame(step.advance);
        }
        const std::size_t before = HapticPlayer::Played().size();
        vibrations->PlayVibration(step.kind);
        EXPECT_EQ(HapticPlayer::Played().size() > before, step.plays)
            << static_cast<int>(step.kind) << " at " << Engine::Time::realtimeSinceStartup();
    }
}

TEST_F(VibrationServiceTest, AKindsOwnGapHoldsOnlyThatKindAndResetRestoresTheDefault) {
    vibrations->SetVibrationDelay(HapticType::MediumImpact, 1.0F);
    Frame();
    int medium = 0;
    int light = 0;
    // The loop covers 120 frames of 0.06 s, or 7.2 s. Even frames ask for medium and odd ones for
    // light, 60 requests each. Medium plays at 0, 1.08, 2.16, 3.24, 4.32, 5.40 and 6.48 s; the
    // next turn, at 7.56 s, lies past the end, hence 7.
    for (int frame = 0; frame < 120; ++frame) {
        const std::size_t before = HapticPlayer::Played().size();
        vibrations->PlayVibration(frame % 2 == 0 ? HapticType::MediumImpact : HapticType::LightImpact);
        if (HapticPlayer::Played().size() > before) {
            ++(frame % 2 == 0 ? medium : light);
        }
        Frame(0.06);
    }
    // Medium impacts are asked for every 0.12 s: each plays at the first request 1 s after the last, every 1.08 s.
    EXPECT_EQ(medium, 7);
    EXPECT_GT(light, 50);
    vibrations->ResetVibrationDelay(HapticType::MediumImpact);
    Frame(0.06);
    vibrations->PlayVibration(HapticType::MediumImpact);
    Frame(0.06);
    const std::size_t before = HapticPlayer::Played().size();
    // Comes 0.06 s after the previous medium request. The gap of 1 s would have dropped it, so its
    // playing shows that the default is back.
    vibrations->PlayVibration(HapticType::MediumImpact);
    EXPECT_EQ(HapticPlayer::Played().size(), before + 1);
}

TEST_F(VibrationServiceTest, WithTimeStoppedTheGateStaysShut) {
    Frame();
    vibrations->PlayVibration(HapticType::LightImpact);
    // Ten frames of 0.1 s follow, but a scale of zero adds none of it to game time. The heavy
    // impact has not played before, so the gate alone can be what drops it.
    Engine::Time::SetTimeScale(0.0F);
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.1);
    }
    vibrations->PlayVibration(HapticType::HeavyImpact);
    EXPECT_EQ(Played().size(), 1U);
    Engine::Time::SetTimeScale(1.0F);
    Frame(0.1);
    Frame(0.1);
    vibrations->PlayVibration(HapticType::HeavyImpact);
    EXPECT_EQ(Played().size(), 2U);
}

TEST_F(VibrationServiceTest, APlayerObjectThatWentIsMadeAgain) {
    // Destroys the object behind the service's back. The next request must still play and leave a
    // player object in the scene again.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("VibrationPlayer"));
    vibrations->PlayVibration(HapticType::Success);
    EXPECT_EQ(Played(), std::vector<HapticType>{HapticType::Success});
    EXPECT_NE(Engine::GameObject::Find("VibrationPlayer"), nullptr);
}

} // namespace
