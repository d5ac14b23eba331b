#pragma once
// QxMoPubManager: the static bridge to the ad mediation SDK behind the plug-in class
// "com.tarnkit.QxMoPubManager.QxMoPubManager" (QxAndroidJavaSingletone). It starts the SDK with the mediation
// settings (MoPubSettings), passes the player's consent, asks whether an ad of each format is loaded (a native
// query at every read, nothing cached), shows rewarded videos and interstitials, shows and hides the banner, and
// turns the plug-in's reports into nine static events.
//
// Start (Initialize): without SetUserConsent first (and with the consent dialog off) the engine's error log gets
// "You should call SetUserConsent method before Initialize!" in every build, the application is asked to quit and
// nothing reaches the plug-in. Otherwise the adapters configuration is built: one member per selected network
// that serves a configured format and runs on Android, keyed by its configuration class name (a network without a
// class name on the platform is left out; a name twice fails with ArgumentError before any native call), holding
// that network's keys; the whole is one JSON object, "{}" for none, with every text escaped. With formats
// configured, the seven ad-report proxies are registered (delivery time 0: the reports run on the main thread at
// the scheduler's next update); then "QxMoPubManagerInit" gets its 13 values, the last two the consent proxies
// (delivery time -1: they run at once on the plug-in's thread).
//
// Reports: a consent report stores the status in CurrentConsentStatus and raises OnUserConsentStatusChange with
// "available" for StatusConsented, StatusPotentialWhitelist and StatusUnknown. An impression report's revenue is
// the first member named "publisher_revenue" anywhere in the JSON (depth first, in document order), read as a
// double in the invariant form (a number, or a string holding one); absent, unparsable or not finite gives 0.
// Impression data that is not JSON is logged and dropped; the other reports go on. The other six reports raise
// their event with their values as they came; integers become enums without a range check.
//
// The network keys inside the adapters configuration go to the plug-in only; nothing here logs them.
//
// Thread: SetUserConsent, Initialize, the queries and the shows on the main thread (the proxies are made there);
// the consent reports and their events on the plug-in's thread, the ad reports on the main thread. The consent
// flag and CurrentConsentStatus are atomic; the events' handler lists are replaced as a whole
// (Runtime::ConcurrentEvent), so handlers may be added and removed from any thread.

#include "framework/runtime/abstraction/AdModule.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "monetization/mediation/MoPubSettings.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Modules::MoPub {

// The consent states of the mediation SDK.
enum class MoPubConsentStatus : std::int32_t {
    StatusUnknown = 0,
    StatusDenied = 1,
    StatusDoNotTrack = 2,
    StatusPotentialWhitelist = 3,
    StatusConsented = 4,
};
BRINDLE_ENUM(MoPubConsentStatus, "Modules.MoPub", "MoPubConsentStatus", StatusUnknown, StatusDenied, StatusDoNotTrack,
             StatusPotentialWhitelist, StatusConsented);

class QxMoPubManager final {
public:
    using AdModule = General::Abstraction::AdModule;
    using AdActionResultType = General::Abstraction::AdActionResultType;

    static constexpr const char* RevenueJsonParameterName = "//publisher_revenue";
    static constexpr const char* ConsentMissingError = "You should call SetUserConsent method before Initialize!";

    static constexpr const char* METHOD_SET_USER_CONSENT = "QxMoPubSetUserConsent";
    static constexpr const char* METHOD_SET_CORE_CALLBACKS = "QxMoPubSetCoreCallbacks";
    static constexpr const char* METHOD_SET_AD_CALLBACKS = "QxMoPubSetAdCallbacks";
    static constexpr const char* METHOD_INIT = "QxMoPubManagerInit";
    static constexpr const char* METHOD_IS_VIDEO_AVAILABLE = "QxMoPubManagerIsVideoAvailable";
    static constexpr const char* METHOD_IS_INTERSTITIAL_AVAILABLE = "QxMoPubManagerIsInterstitialAvailable";
    static constexpr const char* METHOD_IS_BANNER_AVAILABLE = "QxMoPubBannerAvailable";
    static constexpr const char* METHOD_SHOW_VIDEO = "QxMoPubManagerShowVideo";
    static constexpr const char* METHOD_SHOW_INTERSTITIAL = "QxMoPubManagerShowInterstitial";
    static constexpr const char* METHOD_SHOW_BANNER = "QxMoPubShowBanner";
    static constexpr const char* METHOD_HIDE_BANNER = "QxMoPubHideBanner";
    static constexpr const char* METHOD_GET_VERSION = "QxMoPubManagerVersion";

    QxMoPubManager() = delete;

    // The nine events (see the header for their threads).
    static Runtime::ConcurrentEvent<>& OnUserConsentWindowShowed();
    static Runtime::ConcurrentEvent<bool, AdActionResultType, const std::string&>& OnUserConsentStatusChange();
    static Runtime::ConcurrentEvent<AdModule, const std::string&, const std::string&, double>&
    OnImpressionDataReceive();
    static Runtime::ConcurrentEvent<AdModule, const std::string&>& OnAdRequested();
    static Runtime::ConcurrentEvent<AdModule, std::int32_t, AdActionResultType, const std::string&, const std::string&>&
    OnAdRespond();
    static Runtime::ConcurrentEvent<AdModule, AdActionResultType, std::int32_t, const std::string&, const std::string&>&
    OnMoPubAdShow();
    static Runtime::ConcurrentEvent<AdModule, AdActionResultType, const std::string&, const std::string&>&
    OnMoPubAdHide();
    static Runtime::ConcurrentEvent<AdModule, const std::string&>& OnMoPubAdClick();
    static Runtime::ConcurrentEvent<AdModule, std::int32_t, const std::string&>& OnMoPubAdExpire();

    static MoPubConsentStatus CurrentConsentStatus();
    static void SetCurrentConsentStatus(MoPubConsentStatus status);
    static bool IsConsentSpecified();

    static void SetUserConsent(bool isConsentAvailable);
    // With the settings asset's snapshot (QxMoPubSettings::GetMoPubSettings).
    static void Initialize();
    static void Initialize(const MoPubSettings& moPubSettings);
    static void InitializeWithABTestData(const std::shared_ptr<MoPubAbTestKeysData>& moPubAbTestKeysData);

    // The adapters configuration JSON that Initialize sends for these settings (ArgumentError for a class name
    // twice).
    static std::string AdaptersConfiguration(const MoPubSettings& moPubSettings);

    static bool IsVideoAvailable();
    static bool IsInterstitialAvailable();
    static bool IsBannerAvailable();
    static std::string SDKVersion();

    // Each shows only when the plug-in has an ad of its format loaded.
    static void ShowVideo();
    static void ShowInterstitial();
    static void ShowBanner();
    // Always asks the plug-in.
    static void HideBanner();

    // The report handlers the proxies call.
    static void ConsentWindowShowed();
    static void ConsentStatusChanged(std::int32_t consentStatus, std::int32_t responseType,
                                     const std::string& errorDescription);
    static void ImpressionDataReceive(std::int32_t adType, const std::string& impressionJsonData,
                                      const std::string& adIdentifier);
    static void AdRequested(std::int32_t adType, const std::string& adIdentifier);
    static void AdRespond(std::int32_t adType, std::int32_t adDelay, std::int32_t adResponseType,
                          const std::string& errorDescription, const std::string& adIdentifier);
    static void AdShow(std::int32_t adType, std::int32_t adResponseType, std::int32_t adDelay,
                       const std::string& errorDescription, const std::string& adIdentifier);
    static void AdHide(std::int32_t adType, std::int32_t adResponseType, const std::string& errorDescription,
                       const std::string& adIdentifier);
    static void AdClick(std::int32_t adType, const std::string& adIdentifier);
    static void AdExpire(std::int32_t adType, std::int32_t delay, const std::string& adIdentifier);

    // The revenue of an impression JSON by the rule of the header; FormatError for text that is not JSON.
    static double ParseRevenue(std::string_view impressionJsonData);

    // For tests: unconsented, StatusUnknown, no handlers.
    static void ResetForTests();
};
BRINDLE_TYPE(QxMoPubManager, "Modules.MoPub", "QxMoPubManager");

} // namespace Modules::MoPub
