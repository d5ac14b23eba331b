#pragma once
// AdvertisingEditorCanvas: the simulated ad provider's screen, a canvas made on demand from the template
// "AdvertisingEditorCanvas" (Template.Instance). A full-screen ad is a panel naming the format and the placement,
// with a countdown of the ad's duration and a close button; a banner is a BannerView. Every show is reported a
// success at once (Success, delay 0, no error, the ad id "adIdentifier"); closing reports the hide through the
// static OnEditorAdHide (format, whether the full duration had passed).
//
// Frame: the close-button delay and the countdown advance by the frame's time (real time when the shown video
// settings ask for it, game time otherwise, so a paused game holds them), and the timer text shows the countdown
// rounded up. The panel does not close by itself; only its close button closes it.
//
// Full-screen ad and banner: the panel and the banner are separate, and the close button always closes the
// full-screen ad that the panel shows, also when a banner was shown after it; the template puts the panel above
// the banner, so the banner never covers the close button. (A banner is closed by its provider, never by the
// player.)
//
// Content fields: "closeButton", "bannerView", "fullScreenAdView", "fullScreenAdText", "timerText",
// "placementText", "eventSystemTemplate", "canvasScaler".
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/runtime/abstraction/AdModule.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "monetization/ads/simulated/BannerView.h"
#include "monetization/ads/simulated/ResourceAsset.h"
#include "monetization/ads/simulated/ResourceSceneObject.h"
#include "monetization/ads/simulated/SimpleTimer.h"
#include "runtime/Delegate.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace Modules::Advertising {

class AdvertisingEditorCanvas final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AdvertisingEditorCanvas)

    using AdModule = General::Abstraction::AdModule;
    using AdActionResultType = General::Abstraction::AdActionResultType;
    template <class T> using ResourceAsset = Advertising::ResourceAsset<T>;
    template <class T> using ResourceSceneObject = Advertising::ResourceSceneObject<T>;
    // (result, delay, error description or none, ad id)
    using ShowCallback =
        Runtime::Delegate<void(AdActionResultType, int, const std::optional<std::string>&, const std::string&)>;

    static constexpr const char* TemplatePath = "AdvertisingEditorCanvas";
    static constexpr const char* AdIdentifier = "adIdentifier";
    static constexpr const char* UnknownTypeError = "Try to hide advertising with unknown type!";

    // The screen's template and its live instance.
    static ResourceSceneObject<AdvertisingEditorCanvas>& Template();
    // Raised when an ad view is hidden: (format, whether the ad ran its full duration).
    static Runtime::Event<AdModule, bool>& OnEditorAdHide();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<BannerView> bannerView;
    Engine::Ref<Engine::GameObject> fullScreenAdView;
    Engine::Ref<Engine::Text> fullScreenAdText;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Text> placementText;
    std::shared_ptr<Engine::Template> eventSystemTemplate;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;

    void ShowBanner(const std::string& placementName,
                    const AdvertisingEditorSettings::CustomBannerSettings& bannerSettings,
                    const AdvertisingEditorSettings::DeviceSettings& deviceSettings, const ShowCallback& showCallback);
    void ShowInterstitial(const std::string& placementName,
                          const AdvertisingEditorSettings::VideoSettings& videoSettings,
                          const ShowCallback& showCallback);
    void ShowRewardedVideo(const std::string& placementName,
                           const AdvertisingEditorSettings::VideoSettings& videoSettings,
                           const ShowCallback& showCallback);
    // Hides the format's view and raises OnEditorAdHide; an unknown format is logged and reports nothing.
    void HideAdView(AdModule module, bool isSuccess);
    void ChangeCloseButtonActivity(bool isActive);
    void CloseButton_OnClick();

    AdModule CurrentModule() const noexcept { return currentModule; }
    const SimpleTimer& Timer() const noexcept { return timer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFullScreen(AdModule module, const std::string& name, const std::string& placementName,
                        const AdvertisingEditorSettings::VideoSettings& videoSettings,
                        const ShowCallback& showCallback);
    static void ReportShown(const ShowCallback& showCallback);

    SimpleTimer timer{0.0F, nullptr};
    SimpleTimer interstitialCloseButtonTimer{0.0F, nullptr};
    // The format shown last, and the full-screen format the panel shows (None while it is hidden).
    AdModule currentModule = AdModule::None;
    AdModule fullScreenModule = AdModule::None;
    bool shouldTimersUseUnscaledDeltaTime = false;

    BRINDLE_FIELDS(AdvertisingEditorCanvas, BRINDLE_FIELD(closeButton), BRINDLE_FIELD(bannerView),
                   BRINDLE_FIELD(fullScreenAdView), BRINDLE_FIELD(fullScreenAdText), BRINDLE_FIELD(timerText),
                   BRINDLE_FIELD(placementText), BRINDLE_FIELD(eventSystemTemplate), BRINDLE_FIELD(canvasScaler))
};
BRINDLE_TYPE(AdvertisingEditorCanvas, "Modules.Advertising", "AdvertisingEditorCanvas", Bases<Engine::Behaviour>);

} // namespace Modules::Advertising
