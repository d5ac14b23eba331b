// The sound player: the cap on living sounds (the music kept), the per-key limit, keys without a config, the
// switches with mute reasons, nested pause reasons, finish callbacks, weak handles, and play time with pitch.

#include "game/ui/sound/SoundManager.h"

#include "tests/game/ui/sound/SoundPlayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Modules::Sound::SoundConfig;
using Modules::Sound::SoundManager;
using Modules::Sound::SoundType;
using Handle = SoundManager::Handle;

// Gives each case a player with three keys. The "effect" runs once for half a second and ends by
// itself, while "loop" and "music" repeat and so stay alive through however many frames a case
// runs.
class SoundManagerTest : public Brindle::Testing::SoundPlayerFixture {
protected:
    void SetUp() override {
        SoundPlayerFixture::SetUp();
        // The player must exist before Add, which writes straight into its soundConfigs.
        MakePlayer();
        Add("effect", SoundType::Common, false, 0.5F);
        Add("loop", SoundType::Common, true, 0.5F);
        Add("music", SoundType::Music, true, 2.0F);
    }
};

TEST_F(SoundManagerTest, TheCapStopsTheNewestEffectAtTheNextUpdateAndKeepsTheMusic) {
    std::vector<std::string> finished;
    const Handle music = player->Play("music", {});
    std::vector<Handle> effects;
    effects.reserve(9);
    // Nine loops and the music make ten living sounds, which is exactly the cap, so nothing is
    // stopped yet.
    for (int index = 0; index < 9; ++index) {
        effects.push_back(player->Play("loop", [&finished, index] { finished.push_back(std::to_string(index)); }));
    }
    Frame();
    ASSERT_EQ(player->ActiveSounds().size(), 10U);

    // Three new sounds in one frame: each stops the one started just before it.
    std::vector<Handle> fresh;
    fresh.reserve(3);
    // The first new sound stops loop 8, the second stops new0 and the third stops new1. The music,
    // loops 0 to 7 and new2 remain, which is ten again.
    for (int index = 0; index < 3; ++index) {
        fresh.push_back(
            player->Play("loop", [&finished, index] { finished.push_back("new" + std::to_string(index)); }));
    }
    EXPECT_EQ(player->ActiveSounds().size(), 13U) << "stopped sounds leave only at the next update";
    Frame();
    // Callbacks run while the frame removes the stopped sounds, in the order they were stopped,
    // and not inside Play.
    EXPECT_EQ(finished, (std::vector<std::string>{"8", "new0", "new1"}));
    EXPECT_EQ(player->ActiveSounds().size(), 10U);
    EXPECT_TRUE(music) << "the music is never the one to give way";
    EXPECT_TRUE(fresh[2]);
    EXPECT_FALSE(effects[8]) << "a stopped sound's handle reads as none";
    EXPECT_FALSE(fresh[0]);
    Frame();
    EXPECT_FALSE(player->Stop(effects[8])) << "a removed sound is no longer the player's";
}

TEST_F(SoundManagerTest, KeysAndTheirConfigs) {
    // The values differ from one another, so a setting copied to the wrong property of the source
    // would show below.
    auto odd = std::make_shared<SoundConfig>();
    odd->clip = Engine::AudioClip::Create("odd", 4800, 1, 48000);
    odd->volume = 0.25F;
    odd->pitch = 1.5F;
    odd->stereoPan = -0.5F;
    odd->spatialBlend = 0.0F;
    odd->priority = 3;
    odd->maxDistance = 40.0F;
    player->AddSound("odd", odd, false, 0);
    // Shared pointers compare by address, so the check below proves that the first config object
    // itself stayed, not just one with equal values.
    player->AddSound("odd", std::make_shared<SoundConfig>(), false, 0);
    EXPECT_EQ(player->soundConfigs.at("odd"), odd) << "an existing key keeps its config without replaceIfExists";
    // A bare clip can be added without a config of its own; the last argument becomes the key's
    // entry in soundsLimiter.
    player->AddSound("clip", Engine::AudioClip::Create("clip", 10, 1, 48000), false, 2);
    EXPECT_TRUE(player->ContainsSound("clip"));
    EXPECT_EQ(player->soundsLimiter.at("clip"), 2);
    EXPECT_FALSE(player->ContainsSound("nothing"));

    const Handle played = player->Play("odd", {});
    // Of follows the handle to its wrapper, so an empty handle has to end the test here.
    ASSERT_TRUE(played);
    const Engine::AudioSource& source = *Of(played)->source;
    EXPECT_EQ(source.clip(), odd->clip);
    EXPECT_FLOAT_EQ(source.volume(), 0.25F);
    EXPECT_FLOAT_EQ(source.pitch(), 1.5F);
    EXPECT_FLOAT_EQ(source.panStereo(), -0.5F);
    EXPECT_FLOAT_EQ(source.spatialBlend(), 0.0F);
    EXPECT_EQ(source.priority(), 3);
    EXPECT_FLOAT_EQ(source.maxDistance(), 40.0F);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SoundManagerTest, AKeyWithoutAConfigGivesNoneAndStopsNothing) {
    // Ten loops fill the cap. If Play made room before looking up the key, the unknown one would
    // cost a loop and leave nine.
    for (int index = 0; index < 10; ++index) {
        player->Play("loop", {});
    }
    EXPECT_FALSE(player->Play("unknown", {}));
    Frame();
    EXPECT_EQ(player->ActiveSounds().size(), 10U);
}

TEST_F(SoundManagerTest, APerKeyLimitStopsTheNewerOfTheKey) {
    // The fixture's Add stores only a config, so the limit is put into the map directly. Three
    // sounds are far below the cap of ten, so only this limit can stop one.
    player->soundsLimiter["loop"] = 2;
    const Handle first = player->Play("loop", {});
    const Handle second = player->Play("loop", {});
    // With two of the key alive, the third start stops the second, the newer of them, and the
    // first plays on.
    const Handle third = player->Play("loop", {});
    Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
}

TEST_F(SoundManagerTest, SwitchesMuteTheirTypeAndMuteReasonsHoldUntilLifted) {
    const Handle music = player->Play("music", {});
    const Handle plain = player->Play("loop", {});
    const Handle held = player->Play("loop", {});
    // This sound is now muted for two separate causes once the switch goes off, and turning the
    // switch on again removes just one of them.
    player->Mute(held, "ad");
    player->SetIsSoundEnabled(false);
    EXPECT_TRUE(Muted(plain));
    EXPECT_FALSE(Muted(music));
    player->SetIsSoundEnabled(true);
    EXPECT_FALSE(Muted(plain));
    EXPECT_TRUE(Muted(held)) << "a reason outlives the switch";

    // Together with the earlier Mute, "ad" has now been given three times for the held sound, yet
    // a single UnmuteAll below has to free it.
    player->MuteAll("ad");
    player->MuteAll("ad");
    const Handle later = player->Play("loop", {});
    EXPECT_FALSE(Muted(later)) << "a sound started after MuteAll follows only its switch";
    player->UnmuteAll("ad");
    EXPECT_FALSE(Muted(held)) << "one unmute lifts every equal entry";
    EXPECT_FALSE(Muted(plain));

    player->Mute(plain, "");
    player->Unmute(plain, "anything");
    EXPECT_FALSE(Muted(plain)) << "a mute without a reason goes with any unmute that leaves none";

    player->SetIsMusicEnabled(false);
    const Handle quiet = player->Play("music", {});
    EXPECT_TRUE(Muted(music));
    EXPECT_TRUE(Muted(quiet)) << "a new sound starts muted when its switch is off";
    // The global mute lies over the type switches without changing them: when it is lifted, the
    // effect is heard again, but the music stays muted because its own switch is still off.
    player->SetIsMutedGlobally(true);
    EXPECT_TRUE(Muted(plain));
    player->SetIsMutedGlobally(false);
    EXPECT_FALSE(Muted(plain));
    EXPECT_TRUE(Muted(music));
}

TEST_F(SoundManagerTest, PauseReasonsNest) {
    const Handle sound = player->Play("loop", {});
    Engine::AudioSource& source = *Of(sound)->source;
    struct Step {
        const char* action;
        const char* reason;
        bool playing;
    };
    // The steps run in order on one sound, each starting from the state the last one left. Paused
    // for "menu" and "ad", it stays paused when "menu" is lifted and plays again only when "ad"
    // goes too.
    for (const Step& step : {Step{"pause", "menu", false}, Step{"pause", "ad", false}, Step{"unpause", "menu", false},
                             Step{"unpause", "ad", true}, Step{"pause", "", false}, Step{"unpause", "other", true}}) {
        // The conversion to a string makes this compare the text; two plain character pointers
        // would compare addresses.
        if (std::string(step.action) == "pause") {
            player->Pause(sound, step.reason);
        } else {
            player->Unpause(sound, step.reason);
        }
        EXPECT_EQ(source.isPlaying(), step.playing) << step.action << " " << step.reason;
    }
}

TEST_F(SoundManagerTest, PlayTimeAdvancesWithPitchAndAFinishedSoundEndsWithItsCallback) {
    struct Case {
        float pitch;
        float afterHalfSecond;
    };
    for (const Case& test : {Case{1.0F, 0.5F}, Case{2.0F, 1.0F}, Case{0.5F, 0.25F}}) {
        // Each pass replaces the config under the same key. Four seconds is long enough that even
        // pitch 2 is only one second in when the time is read.
        Add("timed", SoundType::Common, false, 4.0F, test.pitch);
        const Handle sound = player->Play("timed", {});
        // Thirty frames make the half second, so a frame lasts 1/60 s; at pitch 2 the clip moves
        // 0.5 * 2 = 1.0 s.
        for (int frame = 0; frame < 30; ++frame) {
            Frame();
        }
        // The tolerance covers one frame at pitch 1 (about 0.017 s) but not one at pitch 2 (about
        // 0.033 s).
        EXPECT_NEAR(Of(sound)->source->time(), test.afterHalfSecond, 0.02F) << "pitch " << test.pitch;
        player->Stop(sound);
        // The stopped sound leaves in this frame, so the next pass starts with none alive.
        Frame();
    }

    int finished = 0;
    const Handle shortSound = player->Play("effect", [&finished] { ++finished; });
    // The half-second clip needs about 30 frames. The limit of 40 keeps the loop from running
    // forever if the sound never ends.
    for (int frame = 0; frame < 40 && shortSound; ++frame) {
        Frame();
    }
    EXPECT_FALSE(shortSound) << "a finished sound is removed";
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, AThrowingCallbackStillRemovesEveryQueuedSound) {
    const Handle failing = player->Play("loop", [] { throw std::runtime_error("callback failed"); });
    int others = 0;
    const Handle other = player->Play("loop", [&others] { ++others; });
    player->StopAll();
    // StopAll only queues the sounds; the callback's error comes out of the frame that removes
    // them.
    EXPECT_THROW(Frame(), std::runtime_error);
    Frame();
    EXPECT_FALSE(failing);
    EXPECT_FALSE(other);
    // Checked after the second frame, so either frame may have run this callback, but it must have
    // run exactly once in spite of the other's error.
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(player->ActiveSounds().empty());
}

TEST_F(SoundManagerTest, ASoundWithoutAClipIsNeverDoneAndForeignHandlesAreIgnored) {
    // The config goes in directly because Add would give it a clip.
    player->soundConfigs["silent"] = std::make_shared<SoundConfig>();
    const Handle silent = player->Play("silent", {});
    // With no clip there is no length to reach, and the player must not take that for a sound that
    // has ended.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_TRUE(silent);
    EXPECT_FALSE(player->Stop(Handle()));
    EXPECT_TRUE(player->Stop(silent));
}

} // namespace
