// The sounds service over the scene's sound player: the stored switches pushed to the player, kept across a
// restart (the store's file closed and opened again), and the music paused and resumed without touching them.

#include "game/services/feedback/SoundsServiceImpl.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/events/GameEventService.h"
#include "tests/game/ui/sound/SoundPlayerFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Gx::Services::CustomPrefsService;
using Gx::Services::SoundsServiceImpl;
using Modules::Sound::AudioSourceWrapper;
using Modules::Sound::SoundManager;
using Modules::Sound::SoundType;

// Adds a settings store in a temporary folder to the player fixture, so a case can close the file
// and read it back as a restarted game would.
class SoundsServiceTest : public Brindle::Testing::SoundPlayerFixture {
protected:
    void SetUp() override {
        SoundPlayerFixture::SetUp();
        // The hooks need the loop that the base SetUp creates; through them a frame's end writes
        // changed settings to the file.
        Engine::PlayerPrefs::RegisterHooks(*loop);
        // SetStore hands back the store that was in use, and TearDown puts it back so later tests
        // don't write to this folder.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::OpenFile(folder / "prefs.db"));
        MakePlayer();
        Add("music_gameplay", SoundType::Music, true, 1.0F);
        // The click loops here so that it is still playing when a case checks its mute state.
        Add("ui_button_click", SoundType::Common, true, 1.0F);
    }
    void TearDown() override {
        Engine::PlayerPrefs::SetStore(previous);
        SoundPlayerFixture::TearDown();
    }

    // Each call builds new prefs and event services, so a second service can learn earlier
    // settings only from the store. The player is not passed in, so it has to exist before the
    // service is used.
    std::shared_ptr<SoundsServiceImpl> MakeService() {
        return std::make_shared<SoundsServiceImpl>(std::make_shared<CustomPrefsService>(),
                                                   std::make_shared<Brindle::Services::Events::GameEventService>());
    }

    TestSupport::TempDirectory folder;
    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(SoundsServiceTest, AFreshInstallHasBothSwitchesOnAndUnknownKeysGiveNone) {
    const auto sounds = MakeService();
    EXPECT_TRUE(sounds->IsMusicEnabled());
    EXPECT_TRUE(sounds->IsSoundEnabled());
    EXPECT_TRUE(player->IsMusicEnabled());
    EXPECT_TRUE(player->IsSoundEnabled());
    EXPECT_FALSE(sounds->Play("no_such_key", {}));
    // An empty handle is accepted without an error.
    sounds->Stop({});
    EXPECT_TRUE(sounds->Play("ui_button_click", {}));
}

TEST_F(SoundsServiceTest, SwitchesAreStoredPushedToThePlayerAndKeptAcrossARestart) {
    {
        const auto sounds = MakeService();
        const auto music = sounds->Play("music_gameplay", {});
        const auto click = sounds->Play("ui_button_click", {});
        sounds->SetIsMusicEnabled(false);
        EXPECT_TRUE(Muted(music));
        EXPECT_FALSE(Muted(click));
        sounds->SetIsSoundEnabled(false);
        EXPECT_TRUE(Muted(click));
        Frame(); // the frame's end commits the changed settings to the file
    }
    // A restart: the store's file is closed and opened again, and a new player and service start from it.
    Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
    // The in-memory store set just before makes the player prefs let go of the file first. Without
    // it, the argument here would open the file while the old store was still in place.
    Engine::PlayerPrefs::SetStore(Engine::PrefsStore::OpenFile(folder / "prefs.db"));
    // The old player is destroyed at once and the registry emptied, so that the new service
    // reaches the new player and not the old one.
    Engine::Object::DestroyImmediate(player->gameObject());
    InternalSingleton::SingletonRegistryBase::ResetAll();
    player = Make("SoundManager2")->AddComponent<SoundManager>();
    EXPECT_TRUE(player->IsMusicEnabled()) << "the player alone starts with both switches on";
    // Creating the service is enough to push the stored switches: the player had its music on just
    // before and has both switches off right after, with no setter called.
    const auto sounds = MakeService();
    EXPECT_FALSE(sounds->IsMusicEnabled());
    EXPECT_FALSE(sounds->IsSoundEnabled());
    EXPECT_FALSE(player->IsMusicEnabled());
    EXPECT_FALSE(player->IsSoundEnabled());
}

TEST_F(SoundsServiceTest, MusicPausesWithoutTouchingTheStoredSwitch) {
    const auto sounds = MakeService();
    const auto music = sounds->Play("music_gameplay", {});
    sounds->PauseMusic();
    // Pausing the music shows as a mute on its source, while the stored switch still reads on.
    EXPECT_TRUE(Muted(music));
    EXPECT_TRUE(sounds->IsMusicEnabled());
    // Changing the sound switch sends both stored switches to the player, which also ends the
    // music pause.
    sounds->SetIsSoundEnabled(false);
    EXPECT_FALSE(Muted(music)) << "a switch change pushes the stored music switch too";
    sounds->PauseMusic();
    sounds->UnpauseMusic();
    EXPECT_FALSE(Muted(music));
    // UnpauseMusic goes back to the stored switch instead of simply turning the music on.
    sounds->SetIsMusicEnabled(false);
    sounds->UnpauseMusic();
    EXPECT_TRUE(Muted(music)) << "with the stored switch off the music stays muted";

    // Pausing by handle halts the source itself, so this is checked through isPlaying and not
    // through mute.
    sounds->Pause(music);
    EXPECT_FALSE(dynamic_cast<AudioSourceWrapper*>(music.Get())->source->isPlaying());
    sounds->Unpause(music);
    EXPECT_TRUE(dynamic_cast<AudioSourceWrapper*>(music.Get())->source->isPlaying());
    sounds->Stop(music);
    Frame();
    EXPECT_FALSE(music);
}

} // namespace
