#pragma once
// AdAnalyticsTracker: turns the format controllers' reports into the standard ad analytics events (request,
// load answer, impression, show, click, expiry, availability check), naming each format with a short word
// (banner, interstitial, video). Banner requests, load answers and expiries are not sent.
//
// The availability-check event is throttled per format and placement: at most one per interval of that format
// (none at all for a format without an interval), measured from the time stored under
// "last_send_<format>_<placement>" (local date-time, saved at once, so it holds across restarts). A stored
// time that cannot be read counts as absent, and one later than now (the clock was set back) counts as
// elapsed, so a clock change cannot silence the event. The stored times are read once per key and then kept in
// memory, so the readiness checks the manager makes every frame do not read the stored settings every frame.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "runtime/DateTime.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Modules::Advertising {

class AdAnalyticsTracker final {
public:
    using AdModule = General::Abstraction::AdModule;
    using Result = General::Abstraction::AdActionResultType;
    using Provider = General::Abstraction::IAdvertisingService;
    using LocalClock = std::function<Runtime::DateTime()>;

    static constexpr std::string_view LastSendAvailabilityEventFormat = "last_send_{0}";

    // `localNow` answers the local date-time; none: the system's.
    explicit AdAnalyticsTracker(LocalClock localNow = nullptr);

    void SendAdRequested(const Provider& provider, AdModule module, const std::string& adIdentifier);
    void SendAdRespond(const Provider& provider, AdModule module, int delay, Result result,
                       const std::string& errorDescription, const std::string& adIdentifier);
    void SendImpressionDataReceive(const Provider& provider, AdModule module, const std::string& impressionJsonData,
                                   const std::string& adIdentifier, float revenue);
    void SendAdShow(const Provider& provider, AdModule module, Result result, int delay,
                    const std::string& errorDescription, const std::string& adIdentifier, const std::string& placement);
    void SendAdClick(const Provider& provider, AdModule module, const std::string& adIdentifier,
                     const std::string& placement);
    void SendAdExpire(const Provider& provider, AdModule module, int delay, const std::string& adIdentifier);
    void SendAdAvailabilityCheck(const Provider& provider, AdModule module, bool adAvailabilityStatus,
                                 const std::string& placementName);
    // Replaces the intervals of the availability-check event (seconds per format).
    void SetAdvertisingAvailabilityEventInfo(std::map<AdModule, float> map);

    // The short name of a format ("banner", "interstitial", "video", "None").
    const std::string& FormatName(AdModule module) const;

private:
    std::map<AdModule, std::string> moduleToType;
    std::map<AdModule, float> advertisingAvailabilityEventInfo;
    // Key → the last time sent, as stored.
    std::unordered_map<std::string, Runtime::DateTime> lastSent;
    LocalClock localNow;
};
BRINDLE_TYPE(AdAnalyticsTracker, "Modules.Advertising", "AdAnalyticsTracker");

} // namespace Modules::Advertising
