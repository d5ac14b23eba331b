/*
 * Plays simulated ads on one canvas: a show call fills the view, starts the timers and reports
 * success before it returns, and a hide call closes the view and raises OnEditorAdHide. Update
 * drives both timers, so the countdown and the delayed close button depend on the canvas being
 * updated. The close button turns the time left into the success flag and passes it to HideAdView.
 * Two format fields are kept apart so that a banner shown over an open full-screen ad does not
 * change what the button closes.
 */
#include "monetization/ads/simulated/AdvertisingEditorCanvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/NumberText.h"

namespace Modules::Advertising {

BRINDLE_COMPONENT(AdvertisingEditorCanvas);

AdvertisingEditorCanvas::ResourceSceneObject<AdvertisingEditorCanvas>& AdvertisingEditorCanvas::Template() {
    static ResourceSceneObject<AdvertisingEditorCanvas> screen(TemplatePath);
    return screen;
}

// The event is static, so its subscriptions are not tied to one canvas instance; a subscriber has
// to remove itself.
Runtime::Event<AdvertisingEditorCanvas::AdModule, bool>& AdvertisingEditorCanvas::OnEditorAdHide() {
    static Runtime::Event<AdModule, bool> event;
    return event;
}

// Both views start hidden, whatever state the template saved them in.
void AdvertisingEditorCanvas::Awake() {
    if (Engine::GameObject* panel = fullScreenAdView.Get()) {
        panel->SetActive(false);
    }
    if (BannerView* banner = bannerView.Get()) {
        banner->gameObject()->SetActive(false);
    }
    // The close button needs an event system to receive clicks, so one is made under this canvas
    // only when the scene has none.
    if (Engine::EventSystem::current() == nullptr && eventSystemTemplate != nullptr) {
        Engine::Instantiate(eventSystemTemplate, transform());
    }
    if (Engine::CanvasScaler* scaler = canvasScaler.Get()) {
        // The size is read once, here; nothing in this class follows a later change of resolution.
        scaler->SetReferenceResolution(
            Engine::Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())));
    }
}

void AdvertisingEditorCanvas::OnEnable() {
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.AddListener({this, &AdvertisingEditorCanvas::CloseButton_OnClick});
    }
}

void AdvertisingEditorCanvas::OnDisable() {
    if (Engine::Button* button = closeButton.Get()) {
        // The target and method must match those added in OnEnable, or the listener would stay and
        // a re-enabled canvas would handle one click twice.
        button->onClick.RemoveListener({this, &AdvertisingEditorCanvas::CloseButton_OnClick});
    }
}

void AdvertisingEditorCanvas::Update() {
    const float delta =
        shouldTimersUseUnscaledDeltaTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // Both timers advance before the text is written, so the label shows this frame's value.
    interstitialCloseButtonTimer.CustomUpdate(delta);
    timer.CustomUpdate(delta);
    if (Engine::Text* text = timerText.Get()) {
        // Rounding up means 4.2 seconds left reads 5, and 0 appears only once the time has run
        // out.
        text->text = Runtime::ToString(Engine::Mathf::CeilToInt(timer.RemainingTime()));
    }
}

void AdvertisingEditorCanvas::ReportShown(const ShowCallback& showCallback) {
    if (!showCallback.IsEmpty()) {
        showCallback(AdActionResultType::Success, 0, std::nullopt, AdIdentifier);
    }
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placementName,
                                         const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
                                         const AdvertisingEditorSettings::DeviceSettings& deviceSettings,
                                         const ShowCallback& showCallback) {
    // Only currentModule changes here; fullScreenModule keeps the format of a panel that is still
    // open.
    currentModule = AdModule::Banner;
    if (BannerView* banner = bannerView.Get()) {
        banner->Show(bannerSettings, deviceSettings, placementName);
    }
    ReportShown(showCallback);
}

void AdvertisingEditorCanvas::ShowFullScreen(AdModule module, const std::string& name, const std::string& placementName,
                                             const AdvertisingEditorSettings::VideoSettings& videoSettings,
                                             const ShowCallback& showCallback) {
    currentModule = module;
    fullScreenModule = module;
    shouldTimersUseUnscaledDeltaTime = videoSettings.shouldUseUnscaledDeltaTime();
    // No callback is given because the end of the countdown triggers nothing; the time left is
    // read when the button is clicked.
    timer.ResetTimer(videoSettings.fullScreenAdDuration(), nullptr);
    if (module == AdModule::Interstitial) {
        // An earlier ad may have left the button active, so it is hidden until the delay has
        // passed. With a 5 second ad and a 2 second delay, a close at 3 seconds leaves 2 and
        // reports false.
        ChangeCloseButtonActivity(false);
        interstitialCloseButtonTimer.ResetTimer(videoSettings.interstitialCloseButtonDelay(),
                                                [this] { ChangeCloseButtonActivity(true); });
    } else {
        // Other formats can be closed from the start, at the price of a false result while time
        // remains.
        ChangeCloseButtonActivity(true);
    }
    if (Engine::GameObject* panel = fullScreenAdView.Get()) {
        panel->SetActive(true);
    }
    if (Engine::Text* text = fullScreenAdText.Get()) {
        text->text = name;
    }
    if (Engine::Text* text = placementText.Get()) {
        text->text = placementName;
    }
    ReportShown(showCallback);
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placementName,
                                               const AdvertisingEditorSettings::VideoSettings& videoSettings,
                                               const ShowCallback& showCallback) {
    ShowFullScreen(AdModule::Interstitial, "Interstitial", placementName, videoSettings, showCallback);
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placementName,
                                                const AdvertisingEditorSettings::VideoSettings& videoSettings,
                                                const ShowCallback& showCallback) {
    ShowFullScreen(AdModule::RewardedVideo, "RewardedVideo", placementName, videoSettings, showCallback);
}

void AdvertisingEditorCanvas::HideAdView(AdModule module, bool isSuccess) {
    switch (module) {
    case AdModule::RewardedVideo:
    case AdModule::Interstitial:
        if (Engine::GameObject* panel = fullScreenAdView.Get()) {
            panel->SetActive(false);
        }
        // Cleared before the event is raised, so a handler already sees the panel as closed.
        fullScreenModule = AdModule::None;
        break;
    case AdModule::Banner:
        if (BannerView* banner = bannerView.Get()) {
            banner->Hide();
        }
        break;
    default:
        CustomDebug::LogError(UnknownTypeError);
        // Returning here skips the event, so subscribers hear only of formats handled above.
        return;
    }
    OnEditorAdHide().Invoke(module, isSuccess);
}

void AdvertisingEditorCanvas::ChangeCloseButtonActivity(bool isActive) {
    if (Engine::Button* button = closeButton.Get()) {
        button->gameObject()->SetActive(isActive);
    }
}

void AdvertisingEditorCanvas::CloseButton_OnClick() {
    // Read before the timer is reset below; afterwards the time left would be zero and an early
    // close would pass as a full view.
    const bool isSuccess = timer.RemainingTime() <= 0.0F;
    // The close button belongs to the panel: it closes the full-screen ad even when a banner was shown since.
    HideAdView(fullScreenModule != AdModule::None ? fullScreenModule : currentModule, isSuccess);
    timer.ResetTimer(0.0F, nullptr);
}

} // namespace Modules::Advertising
