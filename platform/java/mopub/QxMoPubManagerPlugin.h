#pragma once
// QxMoPubManagerPlugin: the ad mediation SDK's class, com.tarnkit.QxMoPubManager.QxMoPubManager, on the desktop.
// It stands in for the SDK and the networks behind it: it records what it is told and answers as the SDK would,
// with ads that load after a delay and shows that are reported shown, then hidden.
//
// Native methods:
//   "QxMoPubSetUserConsent" (bool): records the consent.
//   "QxMoPubSetCoreCallbacks" (impression proxy int, string, string; requested proxy int, string; load proxy
//     int, int, int, string, string) and "QxMoPubSetAdCallbacks" (shown proxy int, int, int, string, string;
//     hidden proxy int, int, string, string; clicked proxy int, string; expired proxy int, int, string): keep the
//     proxies; a later registration replaces the earlier one.
//   "QxMoPubManagerInit" (the 13 values of Init, in that order): records them; then, on the class's thread, the
//     consent report by the consent mode (Report: the consent status, Success, empty error; Error: the status,
//     Error, the text "consent failed"; Never: nothing), and, unless the consent mode is Error, for every format
//     in order a request report and, LoadDelay later, a Success load report with that delay in milliseconds.
//   "QxMoPubManagerIsVideoAvailable", "QxMoPubManagerIsInterstitialAvailable", "QxMoPubBannerAvailable" → whether
//     an ad of the format is loaded.
//   "QxMoPubManagerShowVideo", "QxMoPubManagerShowInterstitial": a loaded ad is reported shown (Success, delay 0)
//     and its impression is reported (ImpressionJson); ShowDuration later it is reported hidden (HiddenResult,
//     Success by default) and the next ad of the format is requested and loads after LoadDelay. Without a loaded
//     ad the show is reported with Error ("no ad loaded").
//   "QxMoPubShowBanner": a loaded banner is reported shown and its impression reported; it stays on screen.
//   "QxMoPubHideBanner": a banner on screen is reported hidden with Success; otherwise nothing.
//   "QxMoPubManagerVersion" → "5.11.1".
// Every report carries the format's ad unit id given to Init (empty when Init had none) and is delivered by the
// proxy as its callback's delivery time says.
//
// Script hooks (besides JavaClass's Fail, SetSilent, SetAnswerDelay, OnCall): SetConsentMode, SetConsentStatus,
// SetLoadDelay, SetShowDuration, SetHiddenResult, SetImpressionJson; ReportConsent and ShowConsentWindow send a
// report at once; Inits, Consent, Loaded, CoreCallbackRegistrations and AdCallbackRegistrations read what
// arrived. Reset restores every default.
//
// Developer setting: the environment variable BRINDLE_MOPUB_CONSENT_MODE ("Report", "Error" or "Never") chooses
// the default consent mode, so a whole run of the game can be made to meet a failing or silent SDK; unset or any
// other value means Report.
//
// The adapters configuration (which holds the networks' keys) reaches the class's call log like every argument
// and Init's record, but nothing here writes it to a log.
//
// Thread safety: any thread; the class's state is guarded by its lock, which is never held while a proxy runs.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java::MoPub {

class QxMoPubManagerPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxMoPubManager.QxMoPubManager";
    static constexpr std::string_view Version = "5.11.1";
    static constexpr std::string_view DefaultImpressionJson =
        R"({"adunit_format":"Fullscreen","currency":"USD","publisher_revenue":0.0015,"precision":"estimated"})";

    // How the SDK answers a start with its consent report.
    enum class ConsentMode { Report, Error, Never };

    // The 13 values of one "QxMoPubManagerInit", in the order they came.
    struct Init {
        JavaIntArray formats;
        JavaStringArray adUnitIds;
        JavaStringArray customAdapterNames;
        std::string adaptersConfiguration;
        std::int32_t bannerSizeType = 0;
        std::int32_t bannerPosition = 0;
        std::int32_t customBannerWidth = 0;
        std::int32_t customBannerHeight = 0;
        std::int32_t safeArea = 0;
        std::int32_t testMode = 0;
        std::int32_t consentDialog = 0;
        JavaProxyRef consentStatus;
        JavaProxyRef consentWindow;
    };

    explicit QxMoPubManagerPlugin(JavaVm& vm);

    void SetConsentMode(ConsentMode mode);
    // The status of the consent report (4, consented, by default).
    void SetConsentStatus(std::int32_t status);
    void SetLoadDelay(std::chrono::milliseconds delay);
    void SetShowDuration(std::chrono::milliseconds duration);
    // The result of the hide report of a full-screen ad (1, Success, by default).
    void SetHiddenResult(std::int32_t result);
    void SetImpressionJson(std::string json);

    // Sends a consent report to the latest Init's consent proxy on the class's thread (nothing before an Init).
    void ReportConsent(std::int32_t status, std::int32_t result, const std::string& error);
    // Calls the latest Init's consent-window proxy on the class's thread.
    void ShowConsentWindow();

    std::vector<Init> Inits() const;
    std::optional<bool> Consent() const;
    bool Loaded(std::int32_t format) const;
    int CoreCallbackRegistrations() const;
    int AdCallbackRegistrations() const;

    void Reset() override;

    // The default consent mode: BRINDLE_MOPUB_CONSENT_MODE's (see the header), else Report.
    static ConsentMode DefaultConsentMode();

private:
    struct Proxies {
        JavaProxyRef impression, requested, load, shown, hidden, clicked, expired;
    };

    // Requests an ad of `format` and, after the load delay, reports it loaded (on the class's thread).
    void Load(std::int32_t format);
    void ShowFullScreen(std::int32_t format);
    std::string AdUnitId(std::int32_t format) const;
    Proxies CurrentProxies() const;
    // Runs `report` on the class's thread `delay` from now, unless the class is silent or was reset since.
    void Later(std::chrono::milliseconds delay, std::function<void()> report);

    mutable std::mutex mutex_;
    std::uint64_t generation_ = 0;
    ConsentMode consentMode_ = DefaultConsentMode();
    std::int32_t consentStatus_ = 4;
    std::chrono::milliseconds loadDelay_{100};
    std::chrono::milliseconds showDuration_{100};
    std::int32_t hiddenResult_ = 1;
    std::string impressionJson_{DefaultImpressionJson};
    std::optional<bool> consent_;
    std::vector<Init> inits_;
    Proxies proxies_;
    int coreRegistrations_ = 0;
    int adRegistrations_ = 0;
    std::map<std::int32_t, bool> loaded_;
    bool bannerShowing_ = false;
};

} // namespace Platform::Java::MoPub
