#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "engine/core/Debug.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "platform/java/JavaValue.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Modules::AppsFlyer {

namespace {

using Gateway = QxAndroidJavaSingletone<QxAppsFlyerManager>;

std::atomic<bool> initializationStarted{false};
std::atomic<bool> consentSpecified{false};
std::mutex campaignMutex;
std::string campaignName;

void StoreCampaignName(std::string name) {
    const std::lock_guard lock(campaignMutex);
    campaignName = std::move(name);
}

} // namespace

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

void QxAppsFlyerManager::SetUserConsent(bool isConsentAvailable) {
    Gateway::CallStatic(SetUserConsentMethod, {isConsentAvailable});
    consentSpecified = true;
}

void QxAppsFlyerManager::Initialize(std::optional<bool> isDebug) {
    Initialize(QxAppsFlyerSettings::GetAppsFlyerSettings(isDebug));
}

void QxAppsFlyerManager::Initialize(const AppsFlyerSettings& appsFlyerSettings) {
    if (initializationStarted) {
        return;
    }
    if (!consentSpecified) {
        // Written in every build: the start is refused, and only a developer can mend the order of the calls.
        Engine::Debug::LogError(ConsentMissingError);
        return;
    }
    if (initializationStarted.exchange(true)) {
        return;
    }
    const auto started = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(std::int32_t)>([](std::int32_t result) { OnTrackingStarted(result); }), -1.0F);
    const auto conversion = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(QxJavaString)>([](const QxJavaString& result) { OnGetConversionData(result); }), -1.0F);
    try {
        Gateway::CallStatic(InitMethod,
                            {appsFlyerSettings.DeveloperKey, appsFlyerSettings.IsDebugEnabled,
                             Platform::Java::JavaProxyRef(started), Platform::Java::JavaProxyRef(conversion)});
    } catch (...) {
        // A start the plug-in refused did not start: a later request may try again.
        initializationStarted = false;
        throw;
    }
}

void QxAppsFlyerManager::OnTrackingStarted(std::int32_t result) {
    OnAppsFlyerInit().Invoke(static_cast<InitializationStatus>(result));
}

void QxAppsFlyerManager::OnGetConversionData(const std::optional<std::string>& result) {
    StoreCampaignName(result.has_value() && !result->empty() ? *result : std::string(DefaultCampaignName));
    OnConversionDataReceived().Invoke();
}

void QxAppsFlyerManager::LogRichEvent(const std::string& eventName,
                                      const std::shared_ptr<const General::Abstraction::EventParameters>& parameters) {
    if (parameters == nullptr) {
        Gateway::CallStatic(LogRichEventMethod,
                            {eventName, std::int32_t{0}, Platform::Java::JavaValue(), Platform::Java::JavaValue()});
        return;
    }
    Platform::Java::JavaStringArray keys;
    Platform::Java::JavaStringArray values;
    keys.reserve(parameters->Size());
    values.reserve(parameters->Size());
    for (const auto& [key, value] : *parameters) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    Gateway::CallStatic(LogRichEventMethod,
                        {eventName, static_cast<std::int32_t>(keys.size()), std::move(keys), std::move(values)});
}

void QxAppsFlyerManager::LogEvent(const std::string& eventName, const std::optional<std::string>& value) {
    auto parameters = std::make_shared<General::Abstraction::EventParameters>();
    parameters->Insert("af_param_1", value.value_or(""));
    LogRichEvent(eventName, parameters);
}

std::string QxAppsFlyerManager::QxAppsFlyerGetAppsFlyerUID() {
    return Gateway::CallStatic<std::optional<std::string>>(GetUserIdMethod, {}).value_or("");
}

std::string QxAppsFlyerManager::GetCampaignName() {
    {
        const std::lock_guard lock(campaignMutex);
        if (!campaignName.empty()) {
            return campaignName;
        }
    }
    std::string answer = Gateway::CallStatic<std::optional<std::string>>(GetCampaignNameMethod, {}).value_or("");
    StoreCampaignName(answer);
    return answer;
}

void QxAppsFlyerManager::ResetForTests() {
    initializationStarted = false;
    consentSpecified = false;
    StoreCampaignName({});
    OnAppsFlyerInit().Clear();
    OnConversionDataReceived().Clear();
}

} // namespace Modules::AppsFlyer
