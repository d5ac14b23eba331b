/*
 * Connects the analytics hub to QxAppsFlyerManager. Initialize starts the SDK, and the outcome
 * reaches the hub through Report, either directly or from the SDK's own report by way of
 * OnStarted. Events take a separate path through worker_, while the consent, the identifier and
 * the cross-promotion calls go straight to the manager. Consent has to be set before Initialize,
 * or the start may be refused.
 */
#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"

#include <utility>

namespace Modules::AppsFlyer {

AppsFlyerAnalyticsServiceImplementor::AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings appsFlyerSettings)
    : appsFlyerSettings_(std::move(appsFlyerSettings)),
      startHandler_(this, &AppsFlyerAnalyticsServiceImplementor::OnStarted) {}

AppsFlyerAnalyticsServiceImplementor::~AppsFlyerAnalyticsServiceImplementor() {
    // The handler is bound to this object, and a start whose report has not come yet leaves it
    // subscribed; a late report must not call into a destroyed object.
    QxAppsFlyerManager::OnAppsFlyerInit().Remove(startHandler_);
}

void AppsFlyerAnalyticsServiceImplementor::AddOnServiceInitialized(ServiceInitializedHandler handler) {
    onServiceInitialized_.Add(std::move(handler));
}

void AppsFlyerAnalyticsServiceImplementor::RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) {
    onServiceInitialized_.Remove(handler);
}

void AppsFlyerAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    QxAppsFlyerManager::SetUserConsent(isConsentAvailable);
}

void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    if (QxAppsFlyerManager::IsInitializationStarted()) {
        Report(InitializationStatus::Success);
        return;
    }
    // Subscribed before the start, so a report raised during the call itself is not missed.
    QxAppsFlyerManager::OnAppsFlyerInit().Add(startHandler_);
    try {
        QxAppsFlyerManager::Initialize(appsFlyerSettings_);
    } catch (...) {
        // A failed start leaves no subscription behind, so a later attempt does not add a second
        // one.
        QxAppsFlyerManager::OnAppsFlyerInit().Remove(startHandler_);
        throw;
    }
    // Still not started after the call means the start was refused and no report will follow, so
    // the hub is answered here instead of being left waiting.
    if (!QxAppsFlyerManager::IsInitializationStarted()) {
        QxAppsFlyerManager::OnAppsFlyerInit().Remove(startHandler_);
        Report(InitializationStatus::Failed);
    }
}

void AppsFlyerAnalyticsServiceImplementor::OnStarted(QxAppsFlyerManager::InitializationStatus status) {
    // Unsubscribes first, so one start gives one report even if the SDK raises its event again.
    QxAppsFlyerManager::OnAppsFlyerInit().Remove(startHandler_);
    switch (status) {
    case QxAppsFlyerManager::InitializationStatus::Success:
        Report(InitializationStatus::Success);
        break;
    case QxAppsFlyerManager::InitializationStatus::None:
        Report(InitializationStatus::None);
        break;
    // Takes in every other status, so a value added to the SDK's enum later counts as a failure.
    default:
        Report(InitializationStatus::Failed);
        break;
    }
}

void AppsFlyerAnalyticsServiceImplementor::Report(InitializationStatus status) {
    onServiceInitialized_.Invoke(*this, status);
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(
    const std::string& eventName, std::shared_ptr<const General::Abstraction::EventParameters> parameters) {
    // The task owns a copy of the name and a share of the parameters, so it can run after the
    // caller has returned.
    worker_.Post(
        [eventName, parameters = std::move(parameters)] { QxAppsFlyerManager::LogRichEvent(eventName, parameters); });
}

std::string AppsFlyerAnalyticsServiceImplementor::QxAppsFlyerGetAppsFlyerUID() {
    return QxAppsFlyerManager::QxAppsFlyerGetAppsFlyerUID();
}

void AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoImpression(
    const std::string& appId, const General::Abstraction::EventParameters& parameters,
    QxAppsFlyerManager::CrossPromoCallback callback) {
    // Bypasses the worker, so it has no fixed order relative to queued events, and Flush does not
    // cover it.
    QxAppsFlyerManager::TrackCrossPromoImpression(appId, parameters, std::move(callback));
}

void AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoClick(
    const std::string& appId, const General::Abstraction::EventParameters& parameters) {
    QxAppsFlyerManager::TrackCrossPromoClick(appId, parameters);
}

void AppsFlyerAnalyticsServiceImplementor::Flush() {
    worker_.Flush();
}

} // namespace Modules::AppsFlyer
