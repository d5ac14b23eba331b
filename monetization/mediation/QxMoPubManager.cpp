/*
 * Carries the game's calls to the Java side of the mediation SDK through Gateway and turns the
 * SDK's callbacks into events. Initialize needs a consent choice or the consent dialog flag, then
 * registers the ad callbacks and sends the flattened settings last. Reports return through proxies
 * to small helpers that replace null strings, then to static handlers that cast raw integers to
 * enums and invoke the matching event. The consent flag and the consent status are file-level
 * atomics shared by the calls and the callbacks.
 */
#include "monetization/mediation/QxMoPubManager.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "framework/data/vantry/Json.h"
#include "framework/runtime/CustomDebug.h"
#include "monetization/mediation/MoPubAdapter.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "platform/java/JavaValue.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/OrderedMap.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace Modules::MoPub {

namespace {

using Gateway = QxAndroidJavaSingletone<QxMoPubManager>;
using Platform::Java::JavaProxyRef;
using Platform::Java::JavaValue;

// True once SetUserConsent has passed a choice to the SDK. Nothing here saves it, so each process
// starts with false and the choice has to be passed again before Initialize, unless the dialog
// flag is set.
std::atomic<bool> consentSpecified{false};
// Holds the latest status reported by the SDK or stored by SetCurrentConsentStatus. It has no
// effect on the check in Initialize, which reads consentSpecified.
std::atomic<MoPubConsentStatus> currentConsentStatus{MoPubConsentStatus::StatusUnknown};

// The cast has no range check. A value that equals no module's own format is still sent to the
// event, and the MoPubModuleReports handlers then ignore it.
QxMoPubManager::AdModule Format(std::int32_t value) {
    return static_cast<QxMoPubManager::AdModule>(value);
}

QxMoPubManager::AdActionResultType Result(std::int32_t value) {
    return static_cast<QxMoPubManager::AdActionResultType>(value);
}

// A banner side in whole pixels, truncated toward zero; a side that is no number or beyond the int range is 0.
std::int32_t Side(float value) {
    // As a float the int maximum 2147483647 rounds up to 2147483648, so >= also rejects the first
    // value whose cast would overflow, which is undefined behaviour. 320.9 gives 320, -5.7 gives
    // -5 and NaN gives 0.
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

// The text value of a JSON value: a number's digits, a string itself, empty for null, and every value inside an
// object or array joined in order.
void AppendText(const Engine::Json::JsonValue& value, std::string& text) {
    using Engine::Json::JsonKind;
    // Text is appended, never cleared, so the caller starts with an empty string and the recursion
    // adds to the same one. For {"a":1,"b":[2,null]} the result is "12": member names and
    // separators are left out.
    switch (value.Kind()) {
    case JsonKind::Null:
        break;
    case JsonKind::Bool:
        text += value.AsBool() ? "true" : "false";
        break;
    case JsonKind::Integer:
        text += Runtime::ToString(value.AsInt64());
        break;
    case JsonKind::Unsigned:
        text += Runtime::ToString(value.AsUInt64());
        break;
    case JsonKind::Double:
        // ParseRevenue turns this text back into a double, so digits lost here would change the
        // reported revenue.
        text += Runtime::ToString(value.AsDouble(), "R");
        break;
    case JsonKind::String:
        text += value.AsString();
        break;
    case JsonKind::Array:
        for (const auto& element : value.AsArray()) {
            AppendText(element, text);
        }
        break;
    case JsonKind::Object:
        for (const auto& member : value.AsObject()) {
            AppendText(member.value, text);
        }
        break;
    case JsonKind::Binary:
        break;
    }
}

// The first member named `name` at any depth, members and elements in document order, a member before what it
// holds; null when there is none.
const Engine::Json::JsonValue* FindFirst(const Engine::Json::JsonValue& value, std::string_view name) {
    // The search is depth first: looking for "b" in {"a":{"b":1},"b":2} finds 1, because the
    // content of "a" is visited before its later sibling. The result points into the given value,
    // so that document must outlive it. A plain value holds no members and gives null.
    if (value.IsObject()) {
        for (const auto& member : value.AsObject()) {
            if (member.name == name) {
                return &member.value;
            }
            if (const auto* found = FindFirst(member.value, name)) {
                return found;
            }
        }
    } else if (value.IsArray()) {
        for (const auto& element : value.AsArray()) {
            if (const auto* found = FindFirst(element, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A proxy of the callback shape Args whose delegate calls `handler`.
template <class... Args, class F> JavaProxyRef Proxy(F handler, float time) {
    // Args are spelled out by the caller and only F is deduced, so the list must match the
    // handler's parameters. The lambda captures the handler by value and therefore does not depend
    // on this call's locals.
    return QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(Args...)>([handler](Args... args) { handler(std::move(args)...); }), time);
}

using I = std::int32_t;
using S = QxJavaString;

// The proxies' delegates: Java strings may be null, the handlers take them as empty texts.
void OnImpression(I adType, const S& json, const S& adId) {
    QxMoPubManager::ImpressionDataReceive(adType, json.value_or(""), adId.value_or(""));
}
void OnRequested(I adType, const S& adId) {
    QxMoPubManager::AdRequested(adType, adId.value_or(""));
}
void OnRespond(I adType, I delay, I result, const S& error, const S& adId) {
    QxMoPubManager::AdRespond(adType, delay, result, error.value_or(""), adId.value_or(""));
}
// The result comes before the delay here, while OnRespond takes the delay first. Both are plain
// integers, so a swap would compile and silently deliver wrong values.
void OnShow(I adType, I result, I delay, const S& error, const S& adId) {
    QxMoPubManager::AdShow(adType, result, delay, error.value_or(""), adId.value_or(""));
}
void OnHide(I adType, I result, const S& error, const S& adId) {
    QxMoPubManager::AdHide(adType, result, error.value_or(""), adId.value_or(""));
}
void OnClick(I adType, const S& adId) {
    QxMoPubManager::AdClick(adType, adId.value_or(""));
}
void OnExpire(I adType, I delay, const S& adId) {
    QxMoPubManager::AdExpire(adType, delay, adId.value_or(""));
}
void OnConsentStatus(I status, I result, const S& error) {
    QxMoPubManager::ConsentStatusChanged(status, result, error.value_or(""));
}
void OnConsentWindow() {
    QxMoPubManager::ConsentWindowShowed();
}

// Order and count are kept, because Initialize sends the ad unit ids alongside a format array with
// the same indexes.
Platform::Java::JavaStringArray JavaStrings(const std::vector<std::string>& texts) {
    Platform::Java::JavaStringArray array;
    array.reserve(texts.size());
    for (const std::string& text : texts) {
        array.emplace_back(text);
    }
    return array;
}

} // namespace

// Each event is a function-local static, built on first use. A module can therefore subscribe at
// any point without depending on the initialization order of globals, and later calls return the
// same object.
Runtime::ConcurrentEvent<>& QxMoPubManager::OnUserConsentWindowShowed() {
    static Runtime::ConcurrentEvent<> event;
    return event;
}

// The bool tells whether the reported status counts as consent; ConsentStatusChanged works it out.
Runtime::ConcurrentEvent<bool, QxMoPubManager::AdActionResultType, const std::string&>&
QxMoPubManager::OnUserConsentStatusChange() {
    static Runtime::ConcurrentEvent<bool, AdActionResultType, const std::string&> event;
    return event;
}

// The last argument is the revenue found in the JSON text, or 0.0 when the text has none that can
// be read.
Runtime::ConcurrentEvent<QxMoPubManager::AdModule, const std::string&, const std::string&, double>&
QxMoPubManager::OnImpressionDataReceive() {
    static Runtime::ConcurrentEvent<AdModule, const std::string&, const std::string&, double> event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, const std::string&>& QxMoPubManager::OnAdRequested() {
    static Runtime::ConcurrentEvent<AdModule, const std::string&> event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, std::int32_t, QxMoPubManager::AdActionResultType, const std::string&,
                         const std::string&>&
QxMoPubManager::OnAdRespond() {
    static Runtime::ConcurrentEvent<AdModule, std::int32_t, AdActionResultType, const std::string&, const std::string&>
        event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, QxMoPubManager::AdActionResultType, std::int32_t, const std::string&,
                         const std::string&>&
QxMoPubManager::OnMoPubAdShow() {
    static Runtime::ConcurrentEvent<AdModule, AdActionResultType, std::int32_t, const std::string&, const std::string&>
        event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, QxMoPubManager::AdActionResultType, const std::string&,
                         const std::string&>&
QxMoPubManager::OnMoPubAdHide() {
    static Runtime::ConcurrentEvent<AdModule, AdActionResultType, const std::string&, const std::string&> event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, const std::string&>& QxMoPubManager::OnMoPubAdClick() {
    static Runtime::ConcurrentEvent<AdModule, const std::string&> event;
    return event;
}

Runtime::ConcurrentEvent<QxMoPubManager::AdModule, std::int32_t, const std::string&>&
QxMoPubManager::OnMoPubAdExpire() {
    static Runtime::ConcurrentEvent<AdModule, std::int32_t, const std::string&> event;
    return event;
}

MoPubConsentStatus QxMoPubManager::CurrentConsentStatus() {
    return currentConsentStatus.load();
}

// Only the stored value changes: no event is raised and the SDK is not told. The next report from
// the SDK overwrites it.
void QxMoPubManager::SetCurrentConsentStatus(MoPubConsentStatus status) {
    currentConsentStatus.store(status);
}

// Tells whether a choice was made, not which one: it is true after a refusal as well.
bool QxMoPubManager::IsConsentSpecified() {
    return consentSpecified.load();
}

// The flag is set after the Java call, so if that call throws, Initialize still treats the consent
// as missing.
void QxMoPubManager::SetUserConsent(bool isConsentAvailable) {
    Gateway::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    consentSpecified = true;
}

void QxMoPubManager::Initialize() {
    Initialize(QxMoPubSettings::GetMoPubSettings());
}

// The keys are stored first, because Initialize reads the settings from QxMoPubSettings straight
// away.
void QxMoPubManager::InitializeWithABTestData(const std::shared_ptr<MoPubAbTestKeysData>& moPubAbTestKeysData) {
    QxMoPubSettings::SetAbTestKeysData(moPubAbTestKeysData);
    Initialize();
}

// Builds a JSON object that maps each usable adapter's configuration class name to its dictionary.
std::string QxMoPubManager::AdaptersConfiguration(const MoPubSettings& moPubSettings) {
    const std::int32_t selected = moPubSettings.GetAllSelectedModules();
    Runtime::OrderedMap<std::string, AdapterDictionary> configuration;
    for (const auto& adapter : moPubSettings.Adapters) {
        // An adapter stays only if it serves a selected format and supports Android. With selected
        // 5, a mask of 4 gives 4 and passes, while a mask of 2 gives 0 and is skipped. With no
        // formats selected is 0, so every adapter is skipped.
        if (adapter == nullptr || (selected & adapter->AdapterModule()) == 0 ||
            (adapter->GetAdapterPlatform() & static_cast<std::int32_t>(MoPubAdapterPlatform::Android)) == 0) {
            continue;
        }
        std::string name = adapter->GetAdapterConfigurationClassName();
        // A network the SDK has no configuration class for on this platform cannot be configured; an empty key
        // would only reach the SDK as a member it cannot match.
        if (name.empty()) {
            continue;
        }
        // Two usable adapters with the same class name are a configuration error, reported by an
        // exception instead of letting one replace the other.
        if (configuration.Contains(name)) {
            throw Runtime::ArgumentError("An item with the same key has already been added. Key: " + name);
        }
        configuration.Insert(name, adapter->AdapterDictionaryInfo());
    }
    return Vantry::Json::Serialize(configuration);
}

void QxMoPubManager::Initialize(const MoPubSettings& moPubSettings) {
    // Either an earlier SetUserConsent call, whatever its answer, or the dialog flag is enough to
    // go on.
    if (!consentSpecified && !moPubSettings.IsNeedShowUserConsentDialog) {
        // The engine's own log: written in every build, since the game cannot run its ads and quits.
        Engine::Debug::LogError(ConsentMissingError);
        Engine::Application::Quit();
        return;
    }
    const std::vector<AdModule> formats = moPubSettings.GetModules();
    // Built before the first Java call, so a duplicate class name throws while no callback is
    // registered and the SDK has not been started.
    const std::string configuration = AdaptersConfiguration(moPubSettings);
    // The callbacks are registered before METHOD_INIT, so that reports made during the start
    // already have a receiver. Without formats this step is skipped, but the init call is still
    // sent.
    if (!formats.empty()) {
        // Proxies are matched by position, and each type list repeats the parameters of its
        // helper. A changed helper signature needs the same change here.
        Gateway::CallStatic(METHOD_SET_CORE_CALLBACKS,
                            {Proxy<I, S, S>(&OnImpression, 0.0F), Proxy<I, S>(&OnRequested, 0.0F),
                             Proxy<I, I, I, S, S>(&OnRespond, 0.0F)});
        Gateway::CallStatic(METHOD_SET_AD_CALLBACKS,
                            {Proxy<I, I, I, S, S>(&OnShow, 0.0F), Proxy<I, I, S, S>(&OnHide, 0.0F),
                             Proxy<I, S>(&OnClick, 0.0F), Proxy<I, I, S>(&OnExpire, 0.0F)});
    }
    Platform::Java::JavaIntArray formatValues;
    formatValues.reserve(formats.size());
    for (const AdModule format : formats) {
        formatValues.push_back(static_cast<std::int32_t>(format));
    }
    // Unlike the configuration, this list is not filtered by format or platform, so a custom
    // adapter can be named here and be absent there. Only empty names are dropped.
    std::vector<std::string> customNames;
    for (std::string& name : moPubSettings.GetCustomAdaptersNames()) {
        if (!name.empty()) {
            customNames.push_back(std::move(name));
        }
    }
    // Relies on BannerSettings being non-null, which the MoPubSettings constructors ensure; code
    // that assigns the member later must keep it so.
    const MoPubBannerSettings& banner = *moPubSettings.BannerSettings;
    // The arguments are positional. Formats and ids are parallel arrays, and the three flags
    // travel as the integers 1 or 0. The two consent callbacks are part of this call, so they are
    // passed even when no ad callbacks were registered.
    Gateway::CallStatic(METHOD_INIT,
                        {std::move(formatValues), JavaStrings(moPubSettings.GetModuleIds()), JavaStrings(customNames),
                         configuration, static_cast<std::int32_t>(banner.sizeType),
                         static_cast<std::int32_t>(banner.position), Side(banner.customBannerSize.x),
                         Side(banner.customBannerSize.y), std::int32_t{banner.isNeedUseSafeArea ? 1 : 0},
                         std::int32_t{moPubSettings.IsTestModeActive ? 1 : 0},
                         std::int32_t{moPubSettings.IsNeedShowUserConsentDialog ? 1 : 0},
                         Proxy<I, I, S>(&OnConsentStatus, -1.0F), Proxy<>(&OnConsentWindow, -1.0F)});
}

bool QxMoPubManager::IsVideoAvailable() {
    return Gateway::CallStatic<bool>(METHOD_IS_VIDEO_AVAILABLE, {});
}

bool QxMoPubManager::IsInterstitialAvailable() {
    return Gateway::CallStatic<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE, {});
}

bool QxMoPubManager::IsBannerAvailable() {
    return Gateway::CallStatic<bool>(METHOD_IS_BANNER_AVAILABLE, {});
}

// A null version from Java becomes an empty text.
std::string QxMoPubManager::SDKVersion() {
    return Gateway::CallStatic<std::optional<std::string>>(METHOD_GET_VERSION, {}).value_or("");
}

void QxMoPubManager::ShowVideo() {
    // Without a loaded ad the call ends silently: no event is raised from here, so a caller
    // waiting for a show report has to check the availability itself.
    if (IsVideoAvailable()) {
        Gateway::CallStatic(METHOD_SHOW_VIDEO, {});
    }
}

void QxMoPubManager::ShowInterstitial() {
    if (IsInterstitialAvailable()) {
        Gateway::CallStatic(METHOD_SHOW_INTERSTITIAL, {});
    }
}

void QxMoPubManager::ShowBanner() {
    if (IsBannerAvailable()) {
        Gateway::CallStatic(METHOD_SHOW_BANNER, {});
    }
}

// Sent without an availability query, unlike the show calls, so a banner can be hidden whatever
// that query would answer.
void QxMoPubManager::HideBanner() {
    Gateway::CallStatic(METHOD_HIDE_BANNER, {});
}

void QxMoPubManager::ConsentWindowShowed() {
    OnUserConsentWindowShowed().Invoke();
}

void QxMoPubManager::ConsentStatusChanged(std::int32_t consentStatus, std::int32_t responseType,
                                          const std::string& errorDescription) {
    const auto status = static_cast<MoPubConsentStatus>(consentStatus);
    // Stored before the event is raised, so a subscriber that reads CurrentConsentStatus sees the
    // new status. This happens whatever responseType holds.
    currentConsentStatus.store(status);
    // An unknown status counts as available, as do consented and potential whitelist; every other
    // value, including one without an enumerator, does not.
    const bool available = status == MoPubConsentStatus::StatusConsented ||
                           status == MoPubConsentStatus::StatusPotentialWhitelist ||
                           status == MoPubConsentStatus::StatusUnknown;
    OnUserConsentStatusChange().Invoke(available, Result(responseType), errorDescription);
}

// A missing or unreadable revenue gives 0.0, while a parser exception on malformed JSON is left to
// ImpressionDataReceive.
double QxMoPubManager::ParseRevenue(std::string_view impressionJsonData) {
    const Engine::Json::JsonValue document = Engine::Json::JsonReader::Parse(impressionJsonData);
    // The first two characters of the constant are not part of the member name. The constant must
    // keep at least two, since substr throws beyond the end.
    const std::string_view name = std::string_view(RevenueJsonParameterName).substr(2);
    const Engine::Json::JsonValue* found = FindFirst(document, name);
    if (found == nullptr) {
        return 0.0;
    }
    // Going through text lets the number 0.25 and the string "0.25" give the same revenue. A null
    // leaves the text empty.
    std::string text;
    AppendText(*found, text);
    double revenue = 0.0;
    // Infinity and NaN are turned into 0.0 as well, so subscribers that add up revenues are not
    // handed a value that would spoil the sum.
    if (!Runtime::TryParseDouble(text, revenue) || !std::isfinite(revenue)) {
        return 0.0;
    }
    return revenue;
}

void QxMoPubManager::ImpressionDataReceive(std::int32_t adType, const std::string& impressionJsonData,
                                           const std::string& adIdentifier) {
    double revenue = 0.0;
    // Only the parsing is guarded. An exception from a subscriber is not caught here, because the
    // event is invoked after the try block.
    try {
        revenue = ParseRevenue(impressionJsonData);
    } catch (const std::exception& error) {
        // Outside input: a broken report is dropped here, on the main thread, instead of failing the frame.
        CustomDebug::LogError("[QxMoPubManager] impression data dropped: " + std::string(error.what()));
        return;
    }
    // Subscribers get the JSON text unchanged next to the parsed revenue. A report without revenue
    // still arrives, with 0.0; only one that fails to parse is dropped.
    OnImpressionDataReceive().Invoke(Format(adType), impressionJsonData, adIdentifier, revenue);
}

void QxMoPubManager::AdRequested(std::int32_t adType, const std::string& adIdentifier) {
    OnAdRequested().Invoke(Format(adType), adIdentifier);
}

void QxMoPubManager::AdRespond(std::int32_t adType, std::int32_t adDelay, std::int32_t adResponseType,
                               const std::string& errorDescription, const std::string& adIdentifier) {
    OnAdRespond().Invoke(Format(adType), adDelay, Result(adResponseType), errorDescription, adIdentifier);
}

// Takes the result before the delay, the reverse of AdRespond, and passes them on in that order to
// match the event's signature.
void QxMoPubManager::AdShow(std::int32_t adType, std::int32_t adResponseType, std::int32_t adDelay,
                            const std::string& errorDescription, const std::string& adIdentifier) {
    OnMoPubAdShow().Invoke(Format(adType), Result(adResponseType), adDelay, errorDescription, adIdentifier);
}

void QxMoPubManager::AdHide(std::int32_t adType, std::int32_t adResponseType, const std::string& errorDescription,
                            const std::string& adIdentifier) {
    OnMoPubAdHide().Invoke(Format(adType), Result(adResponseType), errorDescription, adIdentifier);
}

void QxMoPubManager::AdClick(std::int32_t adType, const std::string& adIdentifier) {
    OnMoPubAdClick().Invoke(Format(adType), adIdentifier);
}

void QxMoPubManager::AdExpire(std::int32_t adType, std::int32_t delay, const std::string& adIdentifier) {
    OnMoPubAdExpire().Invoke(Format(adType), delay, adIdentifier);
}

// Clearing also removes the handlers that live MoPubModuleReports objects added in their
// constructors, so those modules hear nothing more until they are made again. A new event or
// stored state needs its own line here, or it leaks from one test into the next.
void QxMoPubManager::ResetForTests() {
    consentSpecified = false;
    currentConsentStatus = MoPubConsentStatus::StatusUnknown;
    OnUserConsentWindowShowed().Clear();
    OnUserConsentStatusChange().Clear();
    OnImpressionDataReceive().Clear();
    OnAdRequested().Clear();
    OnAdRespond().Clear();
    OnMoPubAdShow().Clear();
    OnMoPubAdHide().Clear();
    OnMoPubAdClick().Clear();
    OnMoPubAdExpire().Clear();
}

} // namespace Modules::MoPub
