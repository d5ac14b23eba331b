// A scenario taps a button that carries the click cue while the run's mix is recorded: the recording is silent
// until the tap, and the click's onset sits where the tap's click happened (within one frame), also in the WAV the
// recording writes.

#include "app/ScenarioRunner.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/WavReader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/runtime/SingletonRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/UiContentNeeds.h"
#include "game/ui/sound/ButtonSound.h"
#include "game/ui/sound/SoundManager.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace {

using App::ScenarioRunner;

// Samples whose magnitude stays below this count as silence, so tiny residues in the mix are not
// taken for the click.
constexpr float kOnsetLevel = 0.01F;

// The first stereo frame whose sample reaches the onset level, or -1.
long Onset(const std::vector<float>& interleaved) {
    // Samples alternate between the two channels, so halving the index gives the stereo frame
    // whichever channel is loud first: samples 6 and 7 both give frame 3.
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        if (std::fabs(interleaved[i]) >= kOnsetLevel) {
            return static_cast<long>(i / 2);
        }
    }
    return -1;
}

// Sets up a scene with one sounding button, a null audio device and preferences held in memory, so
// a test can read the mix without a sound card or stored settings. TearDown puts back the shared
// state that SetUp replaced.
class ButtonClickCueScenarioTest : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        // SetStore hands back the store it replaces, which is kept so that TearDown can reinstate
        // it.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::AudioOutput::Open(Engine::AudioOutput::Device::Null);
        Engine::AudioOutput::RegisterHooks(*loop);
        auto* player = Make("SoundManager")->AddComponent<Modules::Sound::SoundManager>();
        player->audioSourceWrapperTemplate =
            Engine::Resources::LoadOrThrow<Engine::Template>(std::string(Brindle::Ui::AudioSourceWrapperTemplatePath));
        player->soundConfigs["ui_button_click"] = Engine::Resources::LoadOrThrow<Modules::Sound::SoundConfig>(
            "Data/Sounds/Ui/Data_Sounds_Ui_ui_button_click");
        // Switched on explicitly, so the click does not depend on a default setting.
        Gx::Services::ServicesHub::Instance().SoundsService()->SetIsSoundEnabled(true);
        Engine::Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        MakeImage("Settings", canvas, Engine::Vector2(0, 200), Engine::Vector2(200, 100))
            ->gameObject()
            ->AddComponent<Brindle::Sounds::ButtonSound>();
        // The played list is static and outlives a test; the test expects exactly one entry, so
        // earlier ones must go.
        Platform::HapticPlayer::ClearPlayed();
    }
    void TearDown() override {
        // The test normally stops the recording itself; this call covers a body that is left
        // early.
        Engine::AudioOutput::StopRecording();
        Engine::AudioOutput::Close();
        Engine::PlayerPrefs::SetStore(previous);
        Platform::HapticPlayer::ClearPlayed();
        UiTest::TearDown();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::Resources::Reset();
    }

    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(ButtonClickCueScenarioTest, TheClickCuesOnsetIsWhereTheTapOnTheButtonClicked) {
    auto read = App::ReadScenario(R"({"steps": [{"wait": "frames", "frames": 20},
        {"do": "tap", "at": "Canvas/Settings"}, {"wait": "frames", "frames": 20}]})");
    ASSERT_TRUE(std::holds_alternative<App::Scenario>(read)) << std::get<std::string>(read);
    ScenarioRunner runner(std::get<App::Scenario>(read));
    runner.Attach();
    // Read right before recording starts, so a real time less this value is a position in the
    // recording.
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    Engine::AudioOutput::StartRecording();
    // The waits take about 40 frames, so 100 leaves room; a stalled scenario ends the loop still
    // Running and fails the outcome check below.
    for (int frame = 0; frame < 100 && runner.Update() == ScenarioRunner::Outcome::Running; ++frame) {
        Frame();
    }
    Engine::AudioOutput::StopRecording();
    ASSERT_EQ(runner.outcome(), ScenarioRunner::Outcome::Passed) << runner.failure();
    // The button's haptic plays in the very call that plays the click: it marks when the tap clicked.
    ASSERT_EQ(Platform::HapticPlayer::Played().size(), 1U);
    const double clicked = Platform::HapticPlayer::Played()[0].realTime - start;
    // Twenty frames at 1/60 s are 0.333 s; the 1e-6 absorbs rounding.
    ASSERT_GT(clicked, 20.0 / 60.0 - 1e-6) << "the tap comes after the first wait";

    const std::vector<float>& recorded = Engine::AudioOutput::recording();
    const long onset = Onset(recorded);
    ASSERT_GE(onset, 0) << "the click is heard";
    // The onset is a frame index, not a sample index, so dividing by the rate alone gives seconds.
    const double onsetSeconds = static_cast<double>(onset) / Engine::AudioOutput::kSampleRate;
    EXPECT_GE(onsetSeconds, clicked - 1e-6) << "nothing sounds before the tap";
    // With a click at 0.350 s, the onset must fall from 0.350 s up to, but not including, about
    // 0.367 s.
    EXPECT_LT(onsetSeconds, clicked + 1.0 / 60.0) << "the click sounds in the frame after the one it was tapped in";

    const TestSupport::TempDirectory folder;
    const std::string path = folder / "tap.wav";
    Engine::AudioOutput::WriteWav(path, recorded);
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto clip = Engine::WavReader::Read(bytes, "tap", path);
    ASSERT_NE(clip, nullptr);
    // Exact equality means that even one frame lost or added before the click in the written file
    // fails the test.
    EXPECT_EQ(Onset(clip->data()), onset);
}

} // namespace
