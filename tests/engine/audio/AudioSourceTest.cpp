// Sources played on the null device, frame by frame at 1/60 s: play times, the end of a clip, pause, mute and
// what the mixer makes of them.

#include "engine/assets/WavReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine::Testing {
namespace {

// Runs the engine with the null audio device, so sound advances only as the tests step frames and
// the mix can be inspected after each one.
class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioOutput::Open(AudioOutput::Device::Null);
        // Comes after the base class's SetUp, because the hooks are attached to the loop that the
        // base fixture provides.
        AudioOutput::RegisterHooks(*loop);
    }
    void TearDown() override {
        // The reverse of SetUp: the engine is taken down while the output is still open, and the
        // output is closed last.
        EngineTest::TearDown();
        AudioOutput::Close();
    }

    // A mono clip of `seconds` at 48 kHz holding `value` throughout.
    static std::shared_ptr<AudioClip> Tone(float seconds, float value = 0.5F) {
        // Rounded, not truncated: 0.005 s should be 240 samples, and a float product just below
        // that would otherwise lose one.
        const int samples = static_cast<int>(std::lround(seconds * 48000.0F));
        auto clip = AudioClip::Create("Tone", samples, 1, 48000);
        std::vector<float> data(static_cast<std::size_t>(samples), value);
        clip->SetData(data, 0);
        return clip;
    }

    static AudioSource* Source(std::shared_ptr<AudioClip> clip, float pitch = 1.0F) {
        auto* source = Make("Sound")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        // Takes the source out of the world, so neither a listener nor distance changes its level
        // and the mix peaks at the clip's own value. The default is 1, fully placed.
        source->SetSpatialBlend(0.0F);
        source->SetPitch(pitch);
        return source;
    }

    // The loudest sample of the last mix over both channels, regardless of sign; 0 means silence.
    static float MixPeak() {
        float peak = 0.0F;
        for (float sample : AudioOutput::lastMix()) {
            peak = std::max(peak, std::fabs(sample));
        }
        return peak;
    }
};

TEST_F(AudioSourceTest, APitchOfTwoPlaysAClipInHalfItsLength) {
    struct Case {
        float pitch;
        int framesToEnd;
    };
    // A clip of 1 s lasts 60 / pitch frames: 60 at pitch 1, 30 at pitch 2 and 120 at pitch 0.5.
    for (const Case& each : {Case{1.0F, 60}, Case{2.0F, 30}, Case{0.5F, 120}}) {
        SCOPED_TRACE(each.pitch);
        AudioSource* source = Source(Tone(1.0F), each.pitch);
        source->Play();
        // Stops one frame short of the end, as the clip must still be playing in all of these; the
        // Frame after the loop is the one that finishes it.
        for (int frame = 1; frame < each.framesToEnd; ++frame) {
            Frame();
            ASSERT_TRUE(source->isPlaying()) << "frame " << frame;
            // The time is a position in the clip, not time elapsed: after 10 frames at pitch 2 it
            // is 10 / 60 * 2, about 0.333 s.
            EXPECT_NEAR(source->time(), frame / 60.0F * each.pitch, 1e-3F);
            EXPECT_NEAR(MixPeak(), 0.5F, 1e-3F) << "the clip is mixed while it plays";
        }
        Frame();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0F) << "back to 0 at the clip's natural end";
        // The frame that ends the clip may still contain its last samples, so silence is expected
        // one frame later.
        Frame();
        EXPECT_EQ(MixPeak(), 0.0F);
        // Leaves nothing behind that could sound in the next case's mix.
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioSourceTest, PitchIsATweenTargetClampedLikeItsSetter) {
    AudioSource* source = Source(Tone(4.0F));
    source->Play();
    Tweens::Property(source, std::string(IPropertyTarget::kPitch), 2.0F, 0.5F);
    // The tween takes 0.5 s, which is 30 frames; 40 leave a margin. Even at pitch 2 throughout,
    // they use at most 1.34 s of the 4 s clip, so it does not end meanwhile.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    EXPECT_FLOAT_EQ(source->pitch(), 2.0F);
    // Returns true because the property exists, although 9 is clamped to 3. Alpha, which a source
    // does not have, gives false and an empty value instead.
    EXPECT_TRUE(source->SetFloatProperty(IPropertyTarget::kPitch, 9.0F));
    EXPECT_FLOAT_EQ(source->pitch(), 3.0F);
    EXPECT_FALSE(source->SetFloatProperty(IPropertyTarget::kAlpha, 0.5F));
    EXPECT_FALSE(source->GetFloatProperty(IPropertyTarget::kAlpha).has_value());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeMuteKeepsItRunningSilently) {
    AudioSource* source = Source(Tone(2.0F));
    source->Play();
    Frame();
    Frame();
    const float at = source->time();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Frame();
    Frame();
    EXPECT_EQ(source->time(), at) << "frozen while paused";
    EXPECT_EQ(MixPeak(), 0.0F);
    source->UnPause();
    Frame();
    // One frame after the held time: the two frames spent in pause are not made up for.
    EXPECT_NEAR(source->time(), at + 1 / 60.0F, 1e-4F);

    source->SetMute(true);
    Frame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), at + 2 / 60.0F, 1e-4F) << "a muted sound plays on";
    EXPECT_EQ(MixPeak(), 0.0F) << "silently";

    // The game's time scale does not touch sound: music goes on under a stopped game.
    source->SetMute(false);
    Time::SetTimeScale(0.0F);
    Frame();
    EXPECT_NEAR(source->time(), at + 3 / 60.0F, 1e-4F);
    EXPECT_GT(MixPeak(), 0.4F);
    // The time scale is static state, so it is put back before going on.
    Time::SetTimeScale(1.0F);

    source->Stop();
    EXPECT_EQ(source->time(), 0.0F);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EveryStartIsSeenByAFrameEvenForAClipShorterThanAFrame) {
    // 0.005 s is 240 samples, while one frame at 1/60 s covers 800, so the clip is over within its
    // first frame.
    AudioSource* blip = Source(Tone(0.005F));
    blip->Play();
    Frame();
    EXPECT_TRUE(blip->isPlaying()) << "one frame shows the clip playing";
    EXPECT_GT(blip->time(), 0.0F);
    Frame();
    EXPECT_FALSE(blip->isPlaying());
    EXPECT_EQ(blip->time(), 0.0F);

    // A hitch longer than the clip: the same.
    AudioSource* tone = Source(Tone(0.2F));
    tone->Play();
    Frame(0.5);
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_GT(tone->time(), 0.0F);
    Frame();
    EXPECT_FALSE(tone->isPlaying());

    // A looping clip wraps instead.
    AudioSource* loop = Source(Tone(0.1F));
    // From here on the name loop means this source and hides the fixture's member.
    loop->SetLoop(true);
    loop->Play();
    for (int frame = 0; frame < 9; ++frame) {
        Frame();
    }
    EXPECT_TRUE(loop->isPlaying());
    // Nine frames are 0.15 s, so the 0.1 s clip has wrapped once and stands at 0.05 s.
    EXPECT_NEAR(loop->time(), std::fmod(9 / 60.0F, 0.1F), 1e-3F);
}

TEST_F(AudioSourceTest, NoClipNoStartAndDestroyingTheObjectEndsTheSound) {
    auto* silent = Make("Silent")->AddComponent<AudioSource>();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_FLOAT_EQ(silent->spatialBlend(), 1.0F) << "sounds are placed in the world by default";
    EXPECT_FLOAT_EQ(silent->minDistance(), 1.0F);
    EXPECT_FLOAT_EQ(silent->maxDistance(), 500.0F);

    AudioSource* source = Source(Tone(1.0F));
    source->Play();
    Frame();
    Object::DestroyImmediate(source->gameObject());
    Frame();
    EXPECT_EQ(MixPeak(), 0.0F);
    // The one left is the source without a clip: having nothing to play does not take it off the
    // list, but destroying its object does.
    EXPECT_TRUE(AudioSource::Enabled().size() == 1U);
}

TEST_F(AudioSourceTest, PlacedSoundsFadeWithDistanceToTheListener) {
    Make("Ears")->AddComponent<AudioListener>();
    AudioSource* source = Source(Tone(1.0F, 1.0F));
    source->SetSpatialBlend(1.0F);
    source->transform()->SetPosition(Vector3(0, 0, 10));
    float left = 0;
    float right = 0;
    // The listener's position and its right-hand direction are passed straight to Gains, so no
    // frame has to run.
    ListenerPose pose{Vector3::zero, Vector3::right};
    source->Gains(&pose, left, right);
    EXPECT_NEAR(left, 0.1F, 1e-4F) << "logarithmic: minDistance / distance";
    EXPECT_NEAR(right, 0.1F, 1e-4F);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMaxDistance(11);
    source->Gains(&pose, left, right);
    EXPECT_NEAR(left, 0.1F, 1e-4F) << "linear: 1 - (10 - 1) / (11 - 1)";
    source->transform()->SetPosition(Vector3(5, 0, 0));
    source->SetRolloffMode(AudioRolloffMode::Logarithmic);
    source->Gains(&pose, left, right);
    // Five units away with a minimum distance of 1 gives 1 / 5 = 0.2, all of it in the right
    // channel.
    EXPECT_NEAR(right, 0.2F, 1e-4F);
    EXPECT_NEAR(left, 0.0F, 1e-4F) << "a sound to the right is heard on the right";
    source->SetVolume(0.5F);
    // With the blend at 0 the position no longer counts: the volume of 0.5 goes through
    // undiminished, and a pan of -1 sends it all to the left.
    source->SetSpatialBlend(0.0F);
    source->SetPanStereo(-1.0F);
    source->Gains(&pose, left, right);
    EXPECT_NEAR(left, 0.5F, 1e-4F);
    EXPECT_NEAR(right, 0.0F, 1e-4F);
}

TEST_F(AudioSourceTest, ARecordingKeepsEveryFrameOfTheMixAndReadsBackFromItsWavFile) {
    // Runs before recording starts, and another frame runs after it stops; neither may show up in
    // the length checked below.
    Frame();
    AudioOutput::StartRecording();
    Frame(0.1);
    // A clip louder than full scale: the recording holds what the device would get, clamped.
    Source(Tone(0.05F, 1.5F))->Play();
    Frame(0.1);
    Frame(0.1);
    AudioOutput::StopRecording();
    Frame(0.1);
    const std::vector<float>& recorded = AudioOutput::recording();
    ASSERT_EQ(recorded.size(), 3U * 4800U * 2U) << "three frames of 0.1 s, stereo";
    const auto first = std::find_if(recorded.begin(), recorded.end(), [](float v) { return v != 0.0F; });
    ASSERT_NE(first, recorded.end());
    // Samples of the two channels alternate, so halving the index gives the sample frame. The
    // first recorded 0.1 s is silent and fills 0.1 * 48000 = 4800 of them.
    EXPECT_EQ((first - recorded.begin()) / 2, 4800) << "the sound starts with the second recorded frame";
    EXPECT_LE(*std::max_element(recorded.begin(), recorded.end()), 1.0F);

    const TestSupport::TempDirectory folder;
    const std::string path = folder / "run.wav";
    AudioOutput::WriteWav(path, recorded);
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators take the bytes as they are; formatted input would skip those that
    // look like white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto clip = WavReader::Read(bytes, "run", path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), AudioOutput::kSampleRate);
    // Counts samples per channel, hence no factor of 2. It ends the test on a mismatch because the
    // loop below indexes the clip by the recording's size.
    ASSERT_EQ(clip->samples(), 3 * 4800);
    // The step is odd, so the samples compared alternate between the left and the right channel.
    for (std::size_t i = 0; i < recorded.size(); i += 997) {
        EXPECT_NEAR(clip->data()[i], recorded[i], 1.0F / 16000.0F) << i;
    }
}

} // namespace
} // namespace Engine::Testing
