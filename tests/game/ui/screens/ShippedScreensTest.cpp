// The shipped screens and pop-ups through the screen service: every screen type's template loads, shows with its
// events in order, reaches the end of its show, hides and is destroyed; every pop-up type opens, announces itself
// and closes through its close buttons; two quick screen requests leave only the newer one.

#include "engine/assets/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/ServicesHub.h"
#include "game/services/screens/IGuiRoots.h"
#include "game/services/screens/ScreenAnimations.h"
#include "game/services/screens/ScreenServiceImpl.h"
#include "game/ui/popups/SettingsButton.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/sound/SoundManager.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/services/FreshServicesHub.h"
#include "tests/game/services/ShippedResources.h"
#include "tests/game/services/screens/TestGuiRoots.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Gx::Gui::PopupBase;
using Gx::Gui::PopupType;
using Gx::Gui::ScreenBase;
using Gx::Gui::ScreenType;
using Gx::Services::ScreenAnimations;
using State = ScreenAnimations::State;
using Lines = std::vector<std::string>;

class ShippedScreensTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brindle::Testing::UseShippedResources();
        // The settings' switches store what they flip: in memory, away from the player's settings, read by services
        // made for this case.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Brindle::Testing::RenewServicesHub();
        Engine::GameObject* object = Make("Canvases");
        roots = object->AddComponent<Brindle::Testing::TestGuiRoots>();
        roots->gui = Make("GuiRoot", object)->transform();
        roots->late = Make("LateGuiRoot", object)->transform();
        Gx::Services::GuiRoots::SetCurrent(roots);
        // The game's scene holds the sound player, which the settings pop-up's sounds service reaches.
        Make("SoundManager")->AddComponent<Modules::Sound::SoundManager>();
        ScreenBase::OnShowScreen().Add(
            [this](ScreenType type) { events.push_back("show " + Runtime::EnumName(type)); });
        ScreenBase::OnCloseScreen().Add(
            [this](ScreenType type) { events.push_back("close " + Runtime::EnumName(type)); });
        PopupBase::OnShowPopup().Add([this](PopupType type) { events.push_back("show " + Runtime::EnumName(type)); });
        PopupBase::OnClosePopup().Add([this](PopupType type) { events.push_back("close " + Runtime::EnumName(type)); });
        Engine::Debug::AddSink(log);
    }
    void TearDown() override {
        // No shipped screen may need the end time-out: each clip reaches its end event.
        EXPECT_TRUE(log->Messages(Engine::LogType::Warning).empty());
        Engine::Debug::RemoveSink(log);
        ScreenBase::ResetStaticEventsForTests();
        PopupBase::ResetStaticEventsForTests();
        Gx::Services::GuiRoots::SetCurrent(nullptr);
        Engine::Resources::Reset();
        EngineTest::TearDown();
        Brindle::Testing::RenewServicesHub();
        Engine::PlayerPrefs::SetStore(previous);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
        }
    }

    Gx::Services::ScreenServiceImpl service{std::make_shared<Gx::Services::Assets::PopupAssetService>()};
    Brindle::Testing::TestGuiRoots* roots = nullptr;
    Lines events;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(ShippedScreensTest, EveryScreenShowsWithItsEventsThenHidesAndIsDestroyed) {
    for (const auto& entry : Runtime::EnumInfoOf<ScreenType>().Declared()) {
        if (entry.value == 0) {
            continue;
        }
        const auto type = static_cast<ScreenType>(entry.value);
        const std::string name(entry.name);
        events.clear();
        ScreenBase& screen = service.ShowScreen(type);
        const Engine::Ref<ScreenBase> handle(&screen);
        auto* animations = screen.gameObject()->GetComponent<ScreenAnimations>();
        ASSERT_NE(animations, nullptr) << name;
        EXPECT_EQ(screen.GetScreenType(), type) << name;
        EXPECT_EQ(screen.transform()->parent(), roots->gui) << name;
        EXPECT_EQ(animations->GetState(), State::Showing) << name;
        EXPECT_EQ(screen.gameObject()->GetComponent<Engine::CanvasGroup>()->alpha, 0.0F) << name;
        Run(0.5);
        EXPECT_EQ(animations->GetState(), State::None) << name;
        EXPECT_EQ(screen.gameObject()->GetComponent<Engine::CanvasGroup>()->alpha, 1.0F) << name;

        service.DestroyActiveScreens();
        EXPECT_EQ(animations->GetState(), State::Hiding) << name;
        EXPECT_EQ(events, Lines{"show " + name}) << name;
        Run(0.5);
        EXPECT_FALSE(handle) << name;
        EXPECT_EQ(events, (Lines{"show " + name, "close " + name})) << name;
    }
    EXPECT_EQ(roots->gui->childCount(), 0);
}

TEST_F(ShippedScreensTest, TwoQuickScreenRequestsLeaveOnlyTheNewerAfterTheOlderHasHidden) {
    ScreenBase& menu = service.ShowScreen(ScreenType::Menu);
    const Engine::Ref<ScreenBase> menuHandle(&menu);
    Frame();
    ScreenBase& grinding = service.ShowScreen(ScreenType::Grinding);
    EXPECT_EQ(menu.gameObject()->GetComponent<ScreenAnimations>()->GetState(), State::Hiding);
    Run(0.5);
    EXPECT_FALSE(menuHandle);
    EXPECT_EQ(events, (Lines{"show Menu", "show Grinding", "close Menu"}));
    EXPECT_EQ(service.CurrentScreens(), std::vector<ScreenBase*>{&grinding});
    EXPECT_EQ(grinding.gameObject()->GetComponent<ScreenAnimations>()->GetState(), State::None);
}

TEST_F(ShippedScreensTest, EveryPopupWithATemplateOpensAboveTheScreensAndEachCloseButtonClosesIt) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    for (const PopupType type : {PopupType::Settings, PopupType::NoInternet}) {
        const std::string name = Runtime::EnumName(type);
        PopupBase& probe = screens->ShowPopup(type);
        const std::size_t buttons = probe.closeButtons.size();
        ASSERT_GT(buttons, 0U) << name;
        screens->DestroyPopup(probe);
        Frame();
        for (std::size_t button = 0; button < buttons; ++button) {
            events.clear();
            PopupBase& popup = screens->ShowPopup(type);
            EXPECT_EQ(popup.GetPopupType(), type) << name;
            EXPECT_EQ(popup.transform()->parent(), roots->late) << name;
            Frame();
            EXPECT_EQ(events, Lines{"show " + name}) << name;
            EXPECT_TRUE(screens->IsShowingPopup()) << name;
            Engine::Button* close = popup.closeButtons[button].Get();
            ASSERT_NE(close, nullptr) << name << " " << button;
            close->onClick.Invoke(close);
            EXPECT_FALSE(screens->IsShowingPopup()) << name;
            Frame();
            EXPECT_EQ(events, (Lines{"show " + name, "close " + name})) << name << " " << button;
        }
    }
    for (const PopupType type : {PopupType::None, PopupType::RateUs}) {
        EXPECT_THROW(screens->ShowPopup(type), Runtime::KeyNotFoundError) << Runtime::EnumName(type);
    }
    EXPECT_EQ(roots->late->childCount(), 0);
}

TEST_F(ShippedScreensTest, TheMenusSettingsButtonPressedTwiceOpensOneSettingsPopup) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    ScreenBase& menu = screens->ShowScreen(ScreenType::Menu);
    auto* settings = menu.GetComponentInChildren<Brindle::Gui::SettingsButton>();
    ASSERT_NE(settings, nullptr);
    Engine::Button* button = settings->settingsButton.Get();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke(button);
    button->onClick.Invoke(button);
    EXPECT_EQ(roots->late->childCount(), 1);
    auto* popup = roots->late->GetChild(0)->gameObject()->GetComponent<Brindle::Gui::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    for (const auto* part : {&popup->vibrationButtonOn, &popup->musicButtonOn, &popup->sfxButtonOn,
                             &popup->vibrationButtonOff, &popup->musicButtonOff, &popup->sfxButtonOff}) {
        EXPECT_TRUE(*part);
    }
    screens->DestroyPopup(*popup);
    screens->DestroyActiveScreens();
    Run(0.5);
}

// Each switch of the settings pop-up flips its stored value through its service and shows the new state; a pop-up
// opened again shows what was stored.
TEST_F(ShippedScreensTest, EachSettingsSwitchFlipsItsStoredValueAndShowsIt) {
    using Popup = Brindle::Gui::SettingsPopup;
    const auto& hub = Gx::Services::ServicesHub::Instance();
    const auto screens = hub.ScreenService();
    const struct {
        const char* name;
        Engine::Ref<Engine::Button> Popup::*button;
        Engine::Ref<Engine::GameObject> Popup::*on;
        Engine::Ref<Engine::GameObject> Popup::*off;
        std::function<bool()> isOn;
    } switches[] = {
        {"vibration", &Popup::vibrationButton, &Popup::vibrationButtonOn, &Popup::vibrationButtonOff,
         [&] { return !hub.VibrationService()->IsVibrationDisabled(); }},
        {"music", &Popup::musicButton, &Popup::musicButtonOn, &Popup::musicButtonOff,
         [&] { return hub.SoundsService()->IsMusicEnabled(); }},
        {"sound", &Popup::sfxButton, &Popup::sfxButtonOn, &Popup::sfxButtonOff,
         [&] { return hub.SoundsService()->IsSoundEnabled(); }},
    };
    const auto open = [&]() -> Popup& {
        screens->ShowPopup(PopupType::Settings);
        Run(0.1);
        auto* popup = roots->late->GetChild(0)->gameObject()->GetComponent<Popup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    };
    for (const auto& each : switches) {
        SCOPED_TRACE(each.name);
        Popup& popup = open();
        const bool before = each.isOn();
        EXPECT_TRUE(before) << "every switch starts on";
        EXPECT_EQ((popup.*each.on)->activeSelf(), before);
        EXPECT_EQ((popup.*each.off)->activeSelf(), !before);
        Engine::Button* button = (popup.*each.button).Get();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke(button);
        EXPECT_EQ(each.isOn(), !before);
        EXPECT_EQ((popup.*each.on)->activeSelf(), !before);
        EXPECT_EQ((popup.*each.off)->activeSelf(), before);
        screens->DestroyPopup(popup);
        Run(0.1);

        Popup& again = open();
        EXPECT_EQ((again.*each.on)->activeSelf(), !before) << "the stored value shows when the pop-up opens again";
        screens->DestroyPopup(again);
        Run(0.1);
    }
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("is_vibration_disabled", 0), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("music_enabled", 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("sound_enabled", 1), 0);
}

} // namespace
