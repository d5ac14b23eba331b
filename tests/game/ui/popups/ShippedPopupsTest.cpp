// The shipped pop-ups through the game's screen service: every pop-up type opens above the screens, announces
// itself and closes through each of its close buttons; the menu's settings button opens one settings pop-up; the
// settings switches store their values through the game's services and show them.

#include "engine/prefs/PlayerPrefs.h"
#include "game/services/ServicesHub.h"
#include "game/ui/popups/SettingsButton.h"
#include "game/ui/popups/SettingsPopup.h"
#include "runtime/Errors.h"
#include "tests/game/ui/ShippedGuiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace GameUiTests;

class ShippedPopupsTest : public ShippedGuiTest {
protected:
    // The menu shown through the screen service, and its settings button with the UI button it listens to.
    Brindle::Gui::SettingsButton* ShowMenuSettingsButton(Engine::Button*& button) {
        ScreenBase& menu = Gx::Services::ServicesHub::Instance().ScreenService()->ShowScreen(ScreenType::Menu);
        auto* settings = menu.GetComponentInChildren<Brindle::Gui::SettingsButton>();
        // Without the component both results are null, so callers check both before they click.
        button = settings != nullptr ? settings->settingsButton.Get() : nullptr;
        return settings;
    }
};

TEST_F(ShippedPopupsTest, EveryPopupWithATemplateOpensAboveTheScreensAndEachCloseButtonClosesIt) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    for (const PopupType type : {PopupType::Settings, PopupType::NoInternet}) {
        const std::string name = Runtime::EnumName(type);
        // Opened only to count the close buttons. Each press closes its pop-up, so the loop below
        // needs a fresh one for every button.
        PopupBase& probe = screens->ShowPopup(type);
        const std::size_t buttons = probe.closeButtons.size();
        ASSERT_GT(buttons, 0U) << name;
        screens->DestroyPopup(probe);
        Frame();
        for (std::size_t button = 0; button < buttons; ++button) {
            // Drops the lines of the probe or of the previous round, so that the comparisons below
            // see this pop-up alone.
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
            // The service stops reporting the pop-up as soon as the click returns; the "close"
            // line is checked only after another frame.
            EXPECT_FALSE(screens->IsShowingPopup()) << name;
            Frame();
            EXPECT_EQ(events, (Lines{"show " + name, "close " + name})) << name << " " << button;
        }
    }
    // For these types ShowPopup throws instead of returning a pop-up. The child count after the
    // loop covers them too: a failed call must leave nothing under the late root.
    for (const PopupType type : {PopupType::None, PopupType::RateUs}) {
        EXPECT_THROW(screens->ShowPopup(type), Runtime::KeyNotFoundError) << Runtime::EnumName(type);
    }
    EXPECT_EQ(roots->late->childCount(), 0);
}

TEST_F(ShippedPopupsTest, TheMenusSettingsButtonPressedTwiceOpensOneSettingsPopup) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    Engine::Button* button = nullptr;
    auto* settings = ShowMenuSettingsButton(button);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke(button);
    // The second press comes while the first pop-up is still open and with no frame in between, so
    // the single child shows that the press itself is ignored, not that a later frame tidies up.
    button->onClick.Invoke(button);
    EXPECT_EQ(roots->late->childCount(), 1);
    auto* popup = roots->late->GetChild(0)->gameObject()->GetComponent<Brindle::Gui::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    // Checks only that the template has each on and off object linked; which of them is active is
    // left to the switch test.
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
TEST_F(ShippedPopupsTest, EachSettingsSwitchFlipsItsStoredValueAndShowsIt) {
    using Popup = Brindle::Gui::SettingsPopup;
    const auto& hub = Gx::Services::ServicesHub::Instance();
    const auto screens = hub.ScreenService();
    // Each row holds pointers to members instead of objects, because it is applied to two pop-ups
    // in turn: the one clicked and the one opened afterwards. isOn asks the service anew at each
    // call. Vibration is stored the other way round, as "disabled", hence the negation in its row.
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
    // The frames give the pop-up its services, without which its switches do nothing. GetChild(0)
    // finds the right pop-up only if the late root was empty before, so each one is destroyed and
    // given 0.1 s to go before the next opens.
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
        // Each round flips only its own switch, so the later rows still find theirs on. With
        // before = true, the click must turn the service's answer to false, hide the "on" object
        // and show the "off" one, all without a frame in between.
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
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check: a missing "music_enabled" would read 1, not 0. Vibration ends at 1 because its
    // key stores "disabled".
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("is_vibration_disabled", 0), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("music_enabled", 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("sound_enabled", 1), 0);
}

// A disabled settings button opens nothing; enabled again, it opens the pop-up.
TEST_F(ShippedPopupsTest, ADisabledSettingsButtonOpensNothing) {
    const auto screens = Gx::Services::ServicesHub::Instance().ScreenService();
    Engine::Button* button = nullptr;
    auto* settings = ShowMenuSettingsButton(button);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(button, nullptr);
    // Only the settings component is disabled. The UI button's onClick is still invoked, so it is
    // the component that must not respond.
    settings->SetEnabled(false);
    button->onClick.Invoke(button);
    EXPECT_EQ(roots->late->childCount(), 0);
    settings->SetEnabled(true);
    button->onClick.Invoke(button);
    EXPECT_EQ(roots->late->childCount(), 1);
    screens->DestroyPopup(*roots->late->GetChild(0)->gameObject()->GetComponent<PopupBase>());
    screens->DestroyActiveScreens();
    Run(0.5);
}

// Before its first frame the settings pop-up has no services yet: a click on a switch then changes nothing.
TEST_F(ShippedPopupsTest, ASwitchClickedBeforeThePopupsFirstFrameChangesNothing) {
    const auto& hub = Gx::Services::ServicesHub::Instance();
    const auto screens = hub.ScreenService();
    // A snapshot in fixed order: vibration disabled, music enabled, sound enabled. Index 1, used
    // after the first frame, is therefore the music state.
    const auto stored = [&hub] {
        return std::vector<bool>{hub.VibrationService()->IsVibrationDisabled(), hub.SoundsService()->IsMusicEnabled(),
                                 hub.SoundsService()->IsSoundEnabled()};
    };
    const std::vector<bool> before = stored();
    // No frame may run between this call and the clicks, or the pop-up would have its services and
    // the switches would work.
    screens->ShowPopup(PopupType::Settings);
    auto* popup = roots->late->GetChild(0)->gameObject()->GetComponent<Brindle::Gui::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    for (Engine::Button* button : {popup->vibrationButton.Get(), popup->musicButton.Get(), popup->sfxButton.Get()}) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke(button);
    }
    EXPECT_EQ(stored(), before);
    Frame();
    EXPECT_EQ(popup->musicButtonOn->activeSelf(), before[1]) << "the first frame shows the stored state";
    EXPECT_EQ(popup->musicButtonOff->activeSelf(), !before[1]);
    screens->DestroyPopup(*popup);
    Run(0.1);
}

} // namespace
