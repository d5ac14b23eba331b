#pragma once
// QxAppsFlyerManager: the static bridge to the attribution SDK behind the plug-in class
// "com.tarnkit.QxAppsFlyerManager.QxAppsFlyerManager" (QxAndroidJavaSingletone).
//
// SetUserConsent passes the consent on and marks it given. Initialize starts the SDK once per process with the
// developer key, the debug flag and two callback proxies delivered at once on the plug-in's thread: the start
// status (raised as OnAppsFlyerInit, 0 / 1 / 2 passed on unchanged) and the install's campaign name (kept,
// "CommonxPromo" when empty, then OnConversionDataReceived). A start before consent is a programming mistake:
// the error "You should call SetUserConsent method before Initialize!" is logged and the start is refused
// (it does not count as started, so a start after consent still runs); the game goes on.
//
// LogRichEvent hands an event to the SDK: the count and the keys and values in the map's order, or count 0 and
// two nulls for no map. LogEvent sends one value as "af_param_1". GetCampaignName answers the kept name, asking
// the plug-in while it is empty.
//
// TrackCrossPromoImpression and TrackCrossPromoClick report a cross-promotion ad over HTTP: a GET of
// "/" + app id on the impression or click endpoint (settings of QxAppsFlyerSettings) with the parameters as its
// query, in their order, sent once (no retry, no time-out). The callback, when given, learns whether the answer
// was 200; it runs on the dispatch context of the thread that started the report. An app id that is not a
// store id (letters, digits, '.', '_', '-') or an endpoint that is not set is refused with an error line and a
// false answer, and nothing is sent; a failed report is a warning line without its query (which carries the
// advertising identifier).
//
// Thread: SetUserConsent, Initialize and the cross-promotion reports on the main thread (the proxies are made
// there; the reports' polling runs on its dispatch context); LogRichEvent, GetCampaignName and the events from
// any thread. The flags are atomic and the campaign name is replaced whole
// under a small lock; the events' handler lists are replaced as a whole (Runtime::ConcurrentEvent).

#include "framework/runtime/abstraction/IEventLogger.h"
#include "monetization/analytics/appsflyer/AppsFlyerSettings.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/Delegate.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Modules::AppsFlyer {

class QxAppsFlyerManager final {
public:
    enum class InitializationStatus : std::int32_t { None = 0, Success = 1, Failed = 2 };

    static constexpr const char* DefaultCampaignName = "CommonxPromo";
    static constexpr const char* SetUserConsentMethod = "QxAppsFlyerSetUserConsent";
    static constexpr const char* InitMethod = "QxAppsFlyerInit";
    static constexpr const char* LogRichEventMethod = "QxAppsFlyerLogRichEvent";
    static constexpr const char* GetUserIdMethod = "QxAppsFlyerGetUserID";
    static constexpr const char* GetCampaignNameMethod = "QxAppsFlyerGetCampaignName";
    static constexpr const char* TrackCrossPromoClickMethod = "QxAppsFlyerTrackCrossPromoClick";
    static constexpr const char* TrackCrossPromoShowMethod = "QxAppsFlyerTrackCrossPromoShow";
    static constexpr const char* ConsentMissingError = "You should call SetUserConsent method before Initialize!";

    QxAppsFlyerManager() = delete;

    static Runtime::ConcurrentEvent<InitializationStatus>& OnAppsFlyerInit();
    static Runtime::ConcurrentEvent<>& OnConversionDataReceived();

    static bool IsInitializationStarted();
    static bool IsConsentSpecified();

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize(const AppsFlyerSettings& appsFlyerSettings);
    // With the settings asset's values.
    static void Initialize(std::optional<bool> isDebug = std::nullopt);

    static void LogRichEvent(const std::string& eventName,
                             const std::shared_ptr<const General::Abstraction::EventParameters>& parameters);
    static void LogEvent(const std::string& eventName, const std::optional<std::string>& value);
    static std::string QxAppsFlyerGetAppsFlyerUID();
    static std::string GetCampaignName();

    using CrossPromoCallback = Runtime::Delegate<void(bool)>;
    static void TrackCrossPromoImpression(const std::string& appId,
                                          const General::Abstraction::EventParameters& parameters,
                                          CrossPromoCallback callback = {});
    static void TrackCrossPromoClick(const std::string& appId, const General::Abstraction::EventParameters& parameters,
                                     CrossPromoCallback callback = {});
    // The base addresses of the two reports (the settings asset's).
    static std::string ImpressionEndpoint();
    static std::string ClickEndpoint();

    // The plug-in's callbacks.
    static void OnTrackingStarted(std::int32_t result);
    static void OnGetConversionData(const std::optional<std::string>& result);

    // For tests: not started, no consent, no campaign name, no handlers.
    static void ResetForTests();
};
BRINDLE_TYPE(QxAppsFlyerManager, "Modules.AppsFlyer", "QxAppsFlyerManager");
BRINDLE_NESTED_ENUM(QxAppsFlyerManager::InitializationStatus, QxAppsFlyerManager, "InitializationStatus", None, Success,
                    Failed);

} // namespace Modules::AppsFlyer
