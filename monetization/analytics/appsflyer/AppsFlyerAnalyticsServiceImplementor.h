#pragma once
// AppsFlyerAnalyticsServiceImplementor: the attribution back end of the analytics hub.
//
// Start: SetUserConsent passes the consent to the SDK; Initialize subscribes to the SDK's start report and asks
// QxAppsFlyerManager to start it. The SDK's status is reported as it came (Success, Failed, or None), so the
// hub knows when the SDK did not start: it then sends the back end nothing and reports Warning, and the
// start-up goes on. When the SDK had already been started (by an earlier requester), no report would ever come,
// so the back end reports Success at once; when the start was refused (no consent yet) it reports Failed.
//
// Sending: every event is handed to the SDK on one worker thread, in the order the hub sent them
// (SerialEventWorker); the map handed over is only read there. A failing SDK call is logged there.
//
// Thread: the start on the main thread; the report on the plug-in's thread; SendEvent from any thread.

#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "monetization/analytics/appsflyer/AppsFlyerSettings.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/analytics/appsflyer/SerialEventWorker.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::AppsFlyer {

class AppsFlyerAnalyticsServiceImplementor final
    : public General::Abstraction::IAnalyticsService,
      public std::enable_shared_from_this<AppsFlyerAnalyticsServiceImplementor> {
public:
    BRINDLE_OBJECT(AppsFlyerAnalyticsServiceImplementor)

    using InitializationStatus = General::InitializationQueue::InitializationStatus;

    explicit AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings appsFlyerSettings);
    ~AppsFlyerAnalyticsServiceImplementor() override;
    AppsFlyerAnalyticsServiceImplementor(const AppsFlyerAnalyticsServiceImplementor&) = delete;
    AppsFlyerAnalyticsServiceImplementor& operator=(const AppsFlyerAnalyticsServiceImplementor&) = delete;

    bool IsAsyncWorkAvailable() const override { return true; }
    void AddOnServiceInitialized(ServiceInitializedHandler handler) override;
    void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) override;
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;
    void SendEvent(const std::string& eventName,
                   std::shared_ptr<const General::Abstraction::EventParameters> parameters) override;

    std::string QxAppsFlyerGetAppsFlyerUID();
    // The cross-promotion reports of QxAppsFlyerManager (the click without a callback).
    void TrackCrossPromoImpression(const std::string& appId, const General::Abstraction::EventParameters& parameters,
                                   QxAppsFlyerManager::CrossPromoCallback callback);
    void TrackCrossPromoClick(const std::string& appId, const General::Abstraction::EventParameters& parameters);
    // Waits until every event sent so far has reached the SDK (tests, the application's quit).
    void Flush();

private:
    void OnStarted(QxAppsFlyerManager::InitializationStatus status);
    void Report(InitializationStatus status);

    AppsFlyerSettings appsFlyerSettings_;
    Runtime::ConcurrentEvent<IInitializable&, InitializationStatus> onServiceInitialized_;
    Runtime::Delegate<void(QxAppsFlyerManager::InitializationStatus)> startHandler_;
    SerialEventWorker worker_;
};
BRINDLE_TYPE(AppsFlyerAnalyticsServiceImplementor, "Modules.AppsFlyer", "AppsFlyerAnalyticsServiceImplementor",
             Bases<General::Abstraction::IAnalyticsService>);

} // namespace Modules::AppsFlyer
