#pragma once
// QxAppsFlyerManagerPlugin: the attribution SDK's class, com.tarnkit.QxAppsFlyerManager.QxAppsFlyerManager, on
// the desktop. It stands in for the SDK: it records what it is told and answers as the SDK would.
//
// Native methods:
//   "QxAppsFlyerSetUserConsent" (bool): records the consent.
//   "QxAppsFlyerInit" (developer key, debug flag, start proxy of shape int, conversion proxy of shape string):
//     records the start; then, on the class's thread, reports the start status (InitStatus, Success by
//     default) to the start proxy and the campaign name (CampaignName, empty by default: an organic install)
//     to the conversion proxy, in that order. Each start is answered.
//   "QxAppsFlyerLogRichEvent" (name, count, keys or null, values or null): keeps the event (keys and values
//     paired by position; a count that does not match the arrays is a Java IllegalArgumentException) and
//     writes it to the event log (AnalyticsEventLog), when one is set.
//   "QxAppsFlyerGetUserID" → the install's user id (a fixed text per class instance).
//   "QxAppsFlyerGetCampaignName" → the campaign name.
// Script hooks (besides JavaClass's Fail, SetSilent, SetAnswerDelay, OnCall): SetInitStatus, SetCampaignName,
// SetEventLog; Inits, Consent, RichEvents read what arrived.
//
// The developer key reaches the class's call log like every argument, but never the event log.
//
// Thread safety: any thread; the kept events are guarded by the class's lock.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"
#include "platform/java/appsflyer/AnalyticsEventLog.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Java::AppsFlyer {

class QxAppsFlyerManagerPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxAppsFlyerManager.QxAppsFlyerManager";

    // One rich event as it reached the SDK: none for absent arrays.
    struct RichEvent {
        std::string name;
        std::int32_t count = 0;
        std::optional<JavaStringArray> keys;
        std::optional<JavaStringArray> values;
    };

    explicit QxAppsFlyerManagerPlugin(JavaVm& vm);

    void SetInitStatus(std::int32_t status);
    void SetCampaignName(std::optional<std::string> campaignName);
    // The log every rich event is written to; none writes nothing. By default the process-wide log in the
    // persistent data folder.
    void SetEventLog(std::shared_ptr<AnalyticsEventLog> log);

    int Inits() const;
    std::optional<bool> Consent() const;
    std::vector<RichEvent> RichEvents() const;

    void Reset() override;

private:
    mutable std::mutex mutex_;
    std::int32_t initStatus_ = 1;
    std::optional<std::string> campaignName_;
    std::optional<bool> consent_;
    int inits_ = 0;
    std::vector<RichEvent> richEvents_;
    std::shared_ptr<AnalyticsEventLog> eventLog_;
};

} // namespace Platform::Java::AppsFlyer
