/*
 * Passes consent, start-up and events to the attribution SDK through static plug-in calls, and
 * sends cross-promotion reports over HTTP without the plug-in. Consent has to be specified before
 * a start is accepted; the plug-in then answers through two callbacks, which raise the events and
 * store the campaign name. The start flags, the campaign name and the two events are shared by the
 * whole process. A cross-promotion report is checked first, then runs as a coroutine that nobody
 * awaits, so its result comes back only through the callback and the log.
 */
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "engine/core/Debug.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "monetization/http/EngineHttpClient.h"
#include "platform/java/JavaValue.h"
#include "runtime/CancellationTokenSource.h"
#include "runtime/Task.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Modules::AppsFlyer {

namespace {

using Gateway = QxAndroidJavaSingletone<QxAppsFlyerManager>;

// Set before the plug-in is called, not after it confirms: the SDK's own result arrives later
// through OnTrackingStarted, and a Failed status there does not clear the flag.
std::atomic<bool> initializationStarted{false};
// Says that a choice was passed on, not which one: SetUserConsent(false) sets it too.
std::atomic<bool> consentSpecified{false};
std::mutex campaignMutex;
// Empty means not known yet, which makes GetCampaignName ask the plug-in. Read and written only
// under campaignMutex.
std::string campaignName;

void StoreCampaignName(std::string name) {
    const std::lock_guard lock(campaignMutex);
    campaignName = std::move(name);
}

// A store id names an app in a store ("com.example.game", "id123"): it becomes one path segment of the report's
// address, so nothing in it may change the address's shape.
bool IsStoreId(const std::string& appId) {
    // The empty test is needed because all_of is true for an empty range. The ranges are spelled
    // out so that the locale has no say. "com.example.game" passes; "a/b" and "id1?x=2" fail at
    // '/' and '?'.
    return !appId.empty() && std::all_of(appId.begin(), appId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// One report: sent once, answered on the dispatch context of the thread that started it (the awaits resume
// there), with whether the answer was 200.
Runtime::Task<> SendCrossPromo(std::string report, std::string endpoint, std::string appId,
                               General::Abstraction::EventParameters parameters,
                               QxAppsFlyerManager::CrossPromoCallback callback) {
    // Stays false on every path but a 200 answer, so an exception below also reaches the callback
    // as a failure.
    bool success = false;
    try {
        const auto client = std::make_shared<Http::EngineHttpClient>(std::move(endpoint));
        const std::shared_ptr<Http::IHttpGetRequest> request = client->Get("/" + appId);
        for (const auto& [key, value] : parameters) {
            request->Parameters().Insert(key, value);
        }
        // Nothing cancels this source; it only provides the token that SendAsync takes.
        const Runtime::CancellationTokenSource source;
        const std::shared_ptr<Http::IHttpGetResponse> response = co_await request->SendAsync(source.Token());
        // Only 200 counts, so a 204 is a failure too. A missing response is also a failure and is
        // logged as code 0.
        success = response != nullptr && response->ResponseCode() == 200;
        if (!success) {
            Engine::Debug::LogWarning("The cross-promotion " + report + " report of " + appId + " was answered " +
                                      std::to_string(response == nullptr ? 0 : response->ResponseCode()));
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("The cross-promotion " + report + " report of " + appId + " failed: " + error.what());
    }
    // Kept outside the try block above, so an exception from the callback is not logged as a
    // failed report.
    if (callback) {
        try {
            callback(success);
        } catch (const std::exception& error) {
            // Nobody awaits the report: its caller's failure would be lost with the task.
            Engine::Debug::LogException(error);
        }
    }
}

void TrackCrossPromo(const std::string& report, const std::string& endpoint, const std::string& appId,
                     const General::Abstraction::EventParameters& parameters,
                     QxAppsFlyerManager::CrossPromoCallback callback) {
    // The endpoint is tested first, so when both are wrong the log names the endpoint.
    if (endpoint.empty() || !IsStoreId(appId)) {
        Engine::Debug::LogError(
            "The cross-promotion " + report + " report was refused: " +
            (endpoint.empty() ? std::string("its endpoint is not set") : "\"" + appId + "\" is not a store id"));
        // A refused report answers inside this call, before it returns, so the caller must be
        // ready for the callback by then.
        if (callback) {
            callback(false);
        }
        return;
    }
    // The coroutine takes its arguments by value: it may still be waiting for the answer after
    // this function has returned, when references to the caller's strings and map could dangle.
    SendCrossPromo(report, endpoint, appId, parameters, std::move(callback));
}

} // namespace

// The function-local static is built on first use, and C++ makes that thread-safe, so a handler
// can be added even during another file's static initialization.
Runtime::ConcurrentEvent<QxAppsFlyerManager::InitializationStatus>& QxAppsFlyerManager::OnAppsFlyerInit() {
    static Runtime::ConcurrentEvent<InitializationStatus> event;
    return event;
}

Runtime::ConcurrentEvent<>& QxAppsFlyerManager::OnConversionDataReceived() {
    static Runtime::ConcurrentEvent<> event;
    return event;
}

bool QxAppsFlyerManager::IsInitializationStarted() {
    return initializationStarted;
}

bool QxAppsFlyerManager::IsConsentSpecified() {
    return consentSpecified;
}

// The flag is set after the plug-in call, so if that call throws, consent still counts as
// unspecified and Initialize keeps refusing.
void QxAppsFlyerManager::SetUserConsent(bool isConsentAvailable) {
    Gateway::CallStatic(SetUserConsentMethod, {isConsentAvailable});
    consentSpecified = true;
}

void QxAppsFlyerManager::Initialize(std::optional<bool> isDebug) {
    Initialize(QxAppsFlyerSettings::GetAppsFlyerSettings(isDebug));
}

void QxAppsFlyerManager::Initialize(const AppsFlyerSettings& appsFlyerSettings) {
    // Tested before consent, so a repeated call after a start returns quietly.
    if (initializationStarted) {
        return;
    }
    if (!consentSpecified) {
        // Written in every build: the start is refused, and only a developer can mend the order of the calls.
        Engine::Debug::LogError(ConsentMissingError);
        return;
    }
    // Two threads may both pass the first test; exchange returns false to just one of them, and
    // only that one goes on to start the SDK.
    if (initializationStarted.exchange(true)) {
        return;
    }
    const auto started = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(std::int32_t)>([](std::int32_t result) { OnTrackingStarted(result); }), -1.0F);
    const auto conversion = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(QxJavaString)>([](const QxJavaString& result) { OnGetConversionData(result); }), -1.0F);
    try {
        // The plug-in receives these by position: key, debug flag, start callback, conversion
        // callback. The two proxies must not change places, as one takes an integer and the other
        // a string.
        Gateway::CallStatic(InitMethod,
                            {appsFlyerSettings.DeveloperKey, appsFlyerSettings.IsDebugEnabled,
                             Platform::Java::JavaProxyRef(started), Platform::Java::JavaProxyRef(conversion)});
    } catch (...) {
        // A start the plug-in refused did not start: a later request may try again.
        initializationStarted = false;
        // The caller still gets the exception; only the flag has been put back.
        throw;
    }
}

void QxAppsFlyerManager::OnTrackingStarted(std::int32_t result) {
    // The cast checks no range: a result of 7 would reach the handlers as a status without a name,
    // so a switch over it needs a default branch.
    OnAppsFlyerInit().Invoke(static_cast<InitializationStatus>(result));
}

void QxAppsFlyerManager::OnGetConversionData(const std::optional<std::string>& result) {
    // Stored before the event is raised, so a handler that calls GetCampaignName already gets the
    // new name. A null or empty result becomes the default name, so the kept name is not empty
    // after this.
    StoreCampaignName(result.has_value() && !result->empty() ? *result : std::string(DefaultCampaignName));
    OnConversionDataReceived().Invoke();
}

void QxAppsFlyerManager::LogRichEvent(const std::string& eventName,
                                      const std::shared_ptr<const General::Abstraction::EventParameters>& parameters) {
    // Null and empty maps differ for the plug-in: null sends count 0 with two Java nulls, an empty
    // map sends count 0 with two empty arrays.
    if (parameters == nullptr) {
        Gateway::CallStatic(LogRichEventMethod,
                            {eventName, std::int32_t{0}, Platform::Java::JavaValue(), Platform::Java::JavaValue()});
        return;
    }
    // Two parallel arrays, where index i of both belongs to one parameter: {"af_level": "3",
    // "af_score": "10"} becomes 2, ["af_level", "af_score"], ["3", "10"].
    Platform::Java::JavaStringArray keys;
    Platform::Java::JavaStringArray values;
    keys.reserve(parameters->Size());
    values.reserve(parameters->Size());
    for (const auto& [key, value] : *parameters) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    // The count can be read beside the move of keys because a braced list is evaluated from left
    // to right; in ordinary function arguments that order would not be certain.
    Gateway::CallStatic(LogRichEventMethod,
                        {eventName, static_cast<std::int32_t>(keys.size()), std::move(keys), std::move(values)});
}

void QxAppsFlyerManager::LogEvent(const std::string& eventName, const std::optional<std::string>& value) {
    auto parameters = std::make_shared<General::Abstraction::EventParameters>();
    // A missing value is sent as an empty string, so the event carries this key either way.
    parameters->Insert("af_param_1", value.value_or(""));
    LogRichEvent(eventName, parameters);
}

std::string QxAppsFlyerManager::QxAppsFlyerGetAppsFlyerUID() {
    return Gateway::CallStatic<std::optional<std::string>>(GetUserIdMethod, {}).value_or("");
}

std::string QxAppsFlyerManager::GetCampaignName() {
    {
        // The inner block releases the lock before the plug-in is called, so a slow call does not
        // hold up other threads and StoreCampaignName below can lock the same mutex again.
        const std::lock_guard lock(campaignMutex);
        if (!campaignName.empty()) {
            return campaignName;
        }
    }
    std::string answer = Gateway::CallStatic<std::optional<std::string>>(GetCampaignNameMethod, {}).value_or("");
    // An empty answer leaves the name unknown, so the next call asks again. The default name is
    // not filled in here.
    StoreCampaignName(answer);
    return answer;
}

std::string QxAppsFlyerManager::ImpressionEndpoint() {
    return QxAppsFlyerSettings::ImpressionEndpoint();
}

std::string QxAppsFlyerManager::ClickEndpoint() {
    return QxAppsFlyerSettings::ClickEndpoint();
}

void QxAppsFlyerManager::TrackCrossPromoImpression(const std::string& appId,
                                                   const General::Abstraction::EventParameters& parameters,
                                                   CrossPromoCallback callback) {
    TrackCrossPromo("impression", ImpressionEndpoint(), appId, parameters, std::move(callback));
}

void QxAppsFlyerManager::TrackCrossPromoClick(const std::string& appId,
                                              const General::Abstraction::EventParameters& parameters,
                                              CrossPromoCallback callback) {
    TrackCrossPromo("click", ClickEndpoint(), appId, parameters, std::move(callback));
}

// Resets only the state held in this process's C++ side; the plug-in is not told.
void QxAppsFlyerManager::ResetForTests() {
    initializationStarted = false;
    consentSpecified = false;
    StoreCampaignName({});
    OnAppsFlyerInit().Clear();
    OnConversionDataReceived().Clear();
}

} // namespace Modules::AppsFlyer
