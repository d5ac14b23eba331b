// The button and pop-up cues: a tap on a button plays the click for Click and Back and nothing for None, then the
// configured haptic kind (none for None), unless the UI button it sits on did not take the press; a pop-up plays its
// show sound in its first frame and its hide sound when it goes; all through the hub's sounds and vibration services.

#include "game/ui/sound/ButtonSound.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/SingletonRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/UiContentNeeds.h"
#include "game/ui/sound/PopupSound.h"
#include "game/ui/sound/SoundManager.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brindle::Sounds::ButtonSound;
using Brindle::Sounds::SoundButtonClickType;
using Modules::Sound::SoundConfig;
using Modules::Sound::SoundManager;
using Platform::HapticPlayer;
using Platform::HapticType;

// Drives the click and pop-up cues from the outside: a tap goes in through the fixture's input, a
// script pass handles it, and the outcome is read back from the sound player's active sounds and
// the haptic player's record. The player is built by hand with a wrapper template and the configs
// of the three keys these cues need. Store, audio output, singletons and resources are shared by
// the whole process, so the fixture sets them up before a test and puts them back after it. The
// tap tests also empty both records before every tap, so that the counts belong to that tap alone.
class ButtonSoundTest : public Engine::Testing::UiTest {
protected:
    // The singletons are dropped before the player and the hub's services are first used, so
    // nothing carries over from an earlier test.
    void SetUp() override {
        UiTest::SetUp();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        // SetStore hands back the store it replaces; keeping it lets TearDown restore it, and
        // until then preferences stay in memory.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::AudioOutput::Open(Engine::AudioOutput::Device::Null);
        Engine::AudioOutput::RegisterHooks(*loop);
        HapticPlayer::ClearPlayed();
        player = Make("SoundManager")->AddComponent<SoundManager>();
        player->audioSourceWrapperTemplate =
            Engine::Resources::LoadOrThrow<Engine::Template>(std::string(Brindle::Ui::AudioSourceWrapperTemplatePath));
        // The key completes the path, so "ui_button_click" loads
        // "Data/Sounds/Ui/Data_Sounds_Ui_ui_button_click".
        for (const char* key : {"ui_button_click", "ui_popup_show", "ui_popup_hide"}) {
            player->soundConfigs[key] =
                Engine::Resources::LoadOrThrow<SoundConfig>(std::string("Data/Sounds/Ui/Data_Sounds_Ui_") + key);
        }
        // The two switches have opposite senses: true turns sound on, while false is what leaves
        // vibration on.
        Gx::Services::ServicesHub::Instance().SoundsService()->SetIsSoundEnabled(true);
        Gx::Services::ServicesHub::Instance().VibrationService()->SetIsVibrationDisabled(false);
        canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        // The image is centred where the tests tap, (0, 0), so the tap lands on it.
        button = MakeImage("Button", canvas, Engine::Vector2(0, 0), Engine::Vector2(200, 100))
                     ->gameObject()
                     ->AddComponent<ButtonSound>();
    }
    // The base fixture is torn down while the singletons and resources still exist; they are reset
    // only afterwards.
    void TearDown() override {
        HapticPlayer::ClearPlayed();
        Engine::AudioOutput::Close();
        Engine::PlayerPrefs::SetStore(previous);
        UiTest::TearDown();
        InternalSingleton::SingletonRegistryBase::ResetAll();
        Engine::Resources::Reset();
    }

    std::shared_ptr<Engine::PrefsStore> previous;
    SoundManager* player = nullptr;
    Engine::Canvas* canvas = nullptr;
    // Dangles once a test destroys its game object, as the UI button test does before it adds
    // buttons of its own.
    ButtonSound* button = nullptr;
};

// Sound and haptic are chosen independently: the third case expects no sound but one haptic, the
// fourth one sound and no haptic.
TEST_F(ButtonSoundTest, ATapPlaysTheClickForItsClickTypeAndTheConfiguredHaptic) {
    struct Case {
        SoundButtonClickType clickType;
        HapticType haptic;
        bool sound;
        std::vector<HapticType> haptics;
    };
    const Case cases[] = {
        {SoundButtonClickType::Click, HapticType::LightImpact, true, {HapticType::LightImpact}},
        {SoundButtonClickType::Back, HapticType::HeavyImpact, true, {HapticType::HeavyImpact}},
        {SoundButtonClickType::None, HapticType::Selection, false, {HapticType::Selection}},
        {SoundButtonClickType::Click, HapticType::None, true, {}},
    };
    for (const Case& test : cases) {
        // Packs both enum values into one number for the failure message, with the click type in
        // the tens.
        SCOPED_TRACE(static_cast<int>(test.clickType) * 10 + static_cast<int>(test.haptic));
        player->StopAll();
        // Stopped sounds leave the active list at the player's next pass; without this frame the
        // previous case's click could still be counted.
        Frame(0.5);
        HapticPlayer::ClearPlayed();
        button->clickType = test.clickType;
        button->haptic = test.haptic;
        input->Tap(ScreenPoint(Engine::Vector2(0, 0)));
        RunScript();
        EXPECT_EQ(player->ActiveSounds().size(), test.sound ? 1U : 0U);
        // Comparing whole lists catches a wrong kind and a double play, and lets None expect an
        // empty list.
        std::vector<HapticType> played;
        for (const auto& record : HapticPlayer::Played()) {
            played.push_back(record.type);
        }
        EXPECT_EQ(played, test.haptics);
    }
}

// On a UI button the cue follows whether the button took the press: a greyed-out, disabled or shielded button stays
// mute and still, while a button whose own click handler disables it still clicks for the press it took.
TEST_F(ButtonSoundTest, OnAButtonThatDidNotTakeThePressTheClickIsMuteAndNoHapticPlays) {
    enum class State { Takes, NotInteractable, Disabled, GroupNotInteractable, DisablesItselfOnClick };
    const struct {
        State state;
        bool heard;
    } cases[] = {
        {State::Takes, true},
        {State::NotInteractable, false},
        {State::Disabled, false},
        {State::GroupNotInteractable, false},
        {State::DisablesItselfOnClick, true},
    };
    // The fixture's button covers the same spot and would compete for the tap; the frame lets the
    // destruction take effect.
    Engine::Object::Destroy(button->gameObject());
    Frame();
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.state));
        Engine::GameObject* object =
            MakeImage("Pressed", canvas, Engine::Vector2(0, 0), Engine::Vector2(200, 100))->gameObject();
        auto* target = object->AddComponent<Engine::Button>();
        object->AddComponent<ButtonSound>();
        // Each of the next three settings is blocked by one state only, so a mute case has a
        // single cause.
        target->SetInteractable(test.state != State::NotInteractable);
        target->SetEnabled(test.state != State::Disabled);
        object->AddComponent<Engine::CanvasGroup>()->interactable = test.state != State::GroupNotInteractable;
        if (test.state == State::DisablesItselfOnClick) {
            // The button is already disabled by the end of this tap, so a cue that looked only at
            // its state after the click would wrongly stay silent.
            target->onClick.AddListener([target] { target->SetEnabled(false); });
        }
        player->StopAll();
        Frame(0.5);
        HapticPlayer::ClearPlayed();
        input->Tap(ScreenPoint(Engine::Vector2(0, 0)));
        RunScript();
        EXPECT_EQ(player->ActiveSounds().size(), test.heard ? 1U : 0U);
        EXPECT_EQ(HapticPlayer::Played().size(), test.heard ? 1U : 0U);
        // The next case puts its button in the same place, so this one has to be gone first.
        Engine::Object::Destroy(object);
        Frame();
    }
}

TEST_F(ButtonSoundTest, APopupPlaysItsShowSoundInItsFirstFrameAndItsHideSoundWhenItGoes) {
    Engine::GameObject* popup = Make("Popup");
    popup->AddComponent<Brindle::Sounds::PopupSound>();
    const auto clipOf = [this](std::size_t index) { return player->ActiveSounds().at(index)->source->clip()->name(); };
    EXPECT_TRUE(player->ActiveSounds().empty()) << "nothing before the first frame";
    Frame();
    ASSERT_EQ(player->ActiveSounds().size(), 1U);
    EXPECT_EQ(clipOf(0), player->soundConfigs.at("ui_popup_show")->Clip()->name());
    Engine::Object::Destroy(popup);
    Frame();
    // The show sound is still active one frame later, so the hide sound comes second, at index 1.
    ASSERT_EQ(player->ActiveSounds().size(), 2U);
    EXPECT_EQ(clipOf(1), player->soundConfigs.at("ui_popup_hide")->Clip()->name());
}

} // namespace
