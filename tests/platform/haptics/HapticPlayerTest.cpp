/*
 * Plays a series of haptics and checks both traces they leave: the static list of played entries
 * and one log line each. The list belongs to the process, so it is cleared before and after the
 * test. No controller is open, so recording and logging are all that happens.
 */
#include "platform/haptics/HapticPlayer.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Testing {
namespace {

class HapticPlayerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HapticPlayer::ClearPlayed();
    }
    void TearDown() override {
        HapticPlayer::ClearPlayed();
        EngineTest::TearDown();
    }

    // Declared before the scope that uses it: members are built in this order and destroyed in
    // reverse, so the capture ends before this pointer to the sink is released.
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink logScope{log};
};

TEST_F(HapticPlayerTest, EveryKindIsRecordedInOrderAndLogged) {
    // LightImpact occurs twice and None is included, so neither a repeat nor None may be dropped.
    const std::vector<HapticType> kinds{HapticType::LightImpact, HapticType::HeavyImpact, HapticType::Selection,
                                        HapticType::None,        HapticType::Failure,     HapticType::LightImpact};
    for (HapticType kind : kinds) {
        HapticPlayer::Play(kind);
        Frame();
    }
    const auto& played = HapticPlayer::Played();
    ASSERT_EQ(played.size(), kinds.size());
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        EXPECT_EQ(played[index].type, kinds[index]);
        if (index > 0) {
            // Equal times are accepted, as two frames may read the same clock value.
            EXPECT_GE(played[index].realTime, played[index - 1].realTime);
        }
    }
    const auto lines = log->Messages(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), kinds.size());
    EXPECT_EQ(lines[0], "Haptic: LightImpact");
    EXPECT_EQ(lines[3], "Haptic: None");
    EXPECT_FALSE(HapticPlayer::hasRumble()) << "no controller was opened: nothing else happened";
    // The numbers are fixed on purpose: zero means Selection, so a zeroed value is not None.
    EXPECT_EQ(static_cast<int>(HapticType::None), 7);
    EXPECT_EQ(static_cast<int>(HapticType::Selection), 0);
}

} // namespace
} // namespace Platform::Testing
