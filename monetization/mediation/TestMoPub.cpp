/*
 * Drives the mediation bridge by hand and logs what comes back. The constructor subscribes static
 * handlers to the bridge's events and the destructor removes the same ones, so logging lasts as
 * long as the object. OnGUI rebuilds its rows from the current settings at each pass, using one
 * running row counter for placement, and calls the bridge directly when a button is pressed. The
 * results of those calls arrive separately through the handlers, which format one log line each
 * and change no state.
 */
#include "monetization/mediation/TestMoPub.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "runtime/EnumInfo.h"
#include "runtime/NumberText.h"
#include "runtime/StringFormat.h"

#include <algorithm>

namespace Modules::MoPub {

BRINDLE_COMPONENT(TestMoPub);

namespace {

// The two overloads let the handlers below write Name(...) for either enum.
std::string Name(General::Abstraction::AdModule module) {
    return Runtime::EnumName(module);
}

std::string Name(General::Abstraction::AdActionResultType result) {
    return Runtime::EnumName(result);
}

} // namespace

// The handlers are static functions, so the events hold no pointer to this object and a report on
// another thread can't reach a destroyed one. Each Add here needs its matching Remove in the
// destructor.
TestMoPub::TestMoPub() {
    QxMoPubManager::OnUserConsentWindowShowed().Add(&TestMoPub::ConsentWindowShowed);
    QxMoPubManager::OnUserConsentStatusChange().Add(&TestMoPub::ConsentStatusChanged);
    QxMoPubManager::OnAdRequested().Add(&TestMoPub::Requested);
    QxMoPubManager::OnAdRespond().Add(&TestMoPub::Responded);
    QxMoPubManager::OnImpressionDataReceive().Add(&TestMoPub::Impression);
    QxMoPubManager::OnMoPubAdShow().Add(&TestMoPub::Shown);
    QxMoPubManager::OnMoPubAdHide().Add(&TestMoPub::Hidden);
    QxMoPubManager::OnMoPubAdClick().Add(&TestMoPub::Clicked);
    QxMoPubManager::OnMoPubAdExpire().Add(&TestMoPub::Expired);
}

TestMoPub::~TestMoPub() {
    QxMoPubManager::OnUserConsentWindowShowed().Remove(&TestMoPub::ConsentWindowShowed);
    QxMoPubManager::OnUserConsentStatusChange().Remove(&TestMoPub::ConsentStatusChanged);
    QxMoPubManager::OnAdRequested().Remove(&TestMoPub::Requested);
    QxMoPubManager::OnAdRespond().Remove(&TestMoPub::Responded);
    QxMoPubManager::OnImpressionDataReceive().Remove(&TestMoPub::Impression);
    QxMoPubManager::OnMoPubAdShow().Remove(&TestMoPub::Shown);
    QxMoPubManager::OnMoPubAdHide().Remove(&TestMoPub::Hidden);
    QxMoPubManager::OnMoPubAdClick().Remove(&TestMoPub::Clicked);
    QxMoPubManager::OnMoPubAdExpire().Remove(&TestMoPub::Expired);
}

// Rows start 3% down, are 6% high and repeat every 7%, leaving a 1% gap. On a 1080 x 1920 screen,
// row 2 starts at x 108 and y (0.03 + 0.14) * 1920 = 326.4, and is 864 wide and 115.2 high. Row 13
// ends at 0.03 + 0.91 + 0.06 = 100% of the height, so rows 0 to 13 fit.
Engine::Rect TestMoPub::Row(int row) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    return {0.1F * width, (0.03F + 0.07F * static_cast<float>(row)) * height, 0.8F * width, 0.06F * height};
}

void TestMoPub::OnGUI() {
    // The size follows the screen height and is cut to a whole number: 1920 * 0.035 = 67.2 gives
    // 67.
    Engine::Gui::SetFontSize(
        static_cast<float>(static_cast<int>(static_cast<float>(Engine::Screen::height()) * 0.035F)));
    // Each row drawn advances the counter, so absent formats leave no gap. With one entry for each
    // of the three formats the screen takes 3 + 3 + 2 + 2 + 3 + 1 = 14 rows, which just fills the
    // height; another row would start below the screen.
    int row = 0;
    for (const auto& info : QxMoPubSettings::ModuleInfos()) {
        // Buttons whose result is ignored serve as labels.
        Engine::Gui::Button(Row(row++), Runtime::Format("{0} key = {1}", Name(info->module), info->moduleId));
    }
    Engine::Gui::Button(Row(row++), "Is Test Mode = " + Runtime::ToString(QxMoPubSettings::IsTestModeActive()));
    // Placed above "Initialize " because the bridge needs the consent call first.
    if (Engine::Gui::Button(Row(row++), "SetUserConsent")) {
        QxMoPubManager::SetUserConsent(true);
    }
    if (Engine::Gui::Button(Row(row++), "Initialize ")) {
        QxMoPubManager::Initialize();
    }
    // The sections below test for a format's presence, so their order is fixed and a format listed
    // twice still gets one section, although the key rows above show both entries.
    const auto formats = QxMoPubSettings::Modules();
    const auto has = [&formats](AdModule module) {
        return std::find(formats.begin(), formats.end(), module) != formats.end();
    };
    const auto flag = [](bool value) { return std::string(value ? "TRUE" : "FALSE"); };
    if (has(AdModule::Interstitial)) {
        Engine::Gui::Button(Row(row++), "Interstitial Available == " + flag(QxMoPubManager::IsInterstitialAvailable()));
        if (Engine::Gui::Button(Row(row++), "Show Interstitial")) {
            QxMoPubManager::ShowInterstitial();
        }
    }
    if (has(AdModule::RewardedVideo)) {
        Engine::Gui::Button(Row(row++), "Video Available == " + flag(QxMoPubManager::IsVideoAvailable()));
        if (Engine::Gui::Button(Row(row++), "Show Video")) {
            QxMoPubManager::ShowVideo();
        }
    }
    if (has(AdModule::Banner)) {
        Engine::Gui::Button(Row(row++), "Banner Available == " + flag(QxMoPubManager::IsBannerAvailable()));
        if (Engine::Gui::Button(Row(row++), "Show Banner")) {
            QxMoPubManager::ShowBanner();
        }
        if (Engine::Gui::Button(Row(row++), "Hide Banner")) {
            QxMoPubManager::HideBanner();
        }
    }
    // The last row, so the counter isn't advanced; anything added after it must do so.
    Engine::Gui::Button(Row(row), "Version == " + QxMoPubManager::SDKVersion());
}

void TestMoPub::ConsentWindowShowed() {
    Engine::Debug::Log("OnMoPubUserConsentWindowShowed");
}

// The status isn't among the event's arguments, so it is read from the bridge, which stores it
// before raising the event. The flag alone couldn't tell StatusUnknown from StatusConsented, as
// both arrive as true.
void TestMoPub::ConsentStatusChanged(bool isConsentAvailable, AdActionResultType result, const std::string& error) {
    Engine::Debug::Log(Runtime::Format("OnMoPubUserConsentStatusChange: IsConsentAvailable = {0}; Status: ",
                                       Runtime::ToString(isConsentAvailable)) +
                       Runtime::Format("{0}; Result = {1}; ", Runtime::EnumName(QxMoPubManager::CurrentConsentStatus()),
                                       Name(result)) +
                       "Error: " + error + ";");
}

void TestMoPub::Requested(AdModule module, const std::string& adIdentifier) {
    Engine::Debug::Log(Runtime::Format("OnMoPubAdRequested: AdType = {0}; AdId = {1}", Name(module), adIdentifier));
}

// The error and the ad id are neighbours of the same type, so swapping them would still compile
// and only mislabel the log. The same holds for Shown and Hidden.
void TestMoPub::Responded(AdModule module, std::int32_t delay, AdActionResultType result, const std::string& error,
                          const std::string& adIdentifier) {
    Engine::Debug::Log(
        Runtime::Format("OnMoPubAdRespond: AdType = {0}; AdId = {1}; ", Name(module), adIdentifier) +
        Runtime::Format("Result = {0}; Error: {1}; Delay = {2}", Name(result), error, Runtime::ToString(delay)));
}

// The event passes the JSON before the ad id, while the line prints the id first and the JSON
// last, where its length doesn't hide the other values. "F17" writes 17 decimals, so 0.5 appears
// as 0.50000000000000000 and tiny revenues stay visible.
void TestMoPub::Impression(AdModule module, const std::string& json, const std::string& adIdentifier, double revenue) {
    Engine::Debug::Log(
        Runtime::Format("OnMoPubImpressionDataReceive: AdType = {0}; AdId = {1}; ", Name(module), adIdentifier) +
        "Revenue " + Runtime::ToString(revenue, "F17") + " Json = " + json);
}

// Here the result comes before the delay, the reverse of Responded, following each event's own
// signature.
void TestMoPub::Shown(AdModule module, AdActionResultType result, std::int32_t delay, const std::string& error,
                      const std::string& adIdentifier) {
    Engine::Debug::Log(Runtime::Format("OnMoPubAdShow: AdType = {0}; AdId = {1}; Result = {2};", Name(module),
                                       adIdentifier, Name(result)) +
                       Runtime::Format(" Error: {0}; Delay = {1}", error, Runtime::ToString(delay)));
}

void TestMoPub::Hidden(AdModule module, AdActionResultType result, const std::string& error,
                       const std::string& adIdentifier) {
    Engine::Debug::Log(Runtime::Format("OnMoPubAdHide: AdType = {0}; AdId = {1};", Name(module), adIdentifier) +
                       Runtime::Format(" Result = {0}; Error: {1}; ", Name(result), error));
}

void TestMoPub::Clicked(AdModule module, const std::string& adIdentifier) {
    Engine::Debug::Log(Runtime::Format("OnMoPubAdClick: AdType = {0}; AdId = {1}", Name(module), adIdentifier));
}

// Carries no result or error; the delay is logged as the plain integer received, with no unit
// added.
void TestMoPub::Expired(AdModule module, std::int32_t delay, const std::string& adIdentifier) {
    Engine::Debug::Log(Runtime::Format("OnMoPubAdExpire: AdType = {0}; Delay = {1}; AdId = {2};", Name(module),
                                       Runtime::ToString(delay), adIdentifier));
}

} // namespace Modules::MoPub
