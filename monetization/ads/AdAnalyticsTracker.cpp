/*
 * Translates advertising callbacks into analytics events, adding the provider's service name and,
 * except for impression data, a text name for the ad module. Most calls pass straight to
 * CommonEvents, some of them leaving out banners. Availability checks are throttled instead: each
 * format and placement pair has a last-sent time, held in lastSent and backed by CustomPrefs, and
 * the intervals must be set before any such event is sent.
 */
#include "monetization/ads/AdAnalyticsTracker.h"

#include "framework/data/CustomPrefs.h"
#include "monetization/analytics/CommonEvents.h"
#include "runtime/EnumInfo.h"
#include "runtime/StringFormat.h"

#include <utility>

namespace Modules::Advertising {

using Analytics::CommonEvents;

// An empty clock is replaced by the system's local time; passing one lets the caller control the
// time the throttle sees.
AdAnalyticsTracker::AdAnalyticsTracker(LocalClock localNow)
    : moduleToType{{AdModule::None, "None"},
                   {AdModule::Banner, "banner"},
                   {AdModule::Interstitial, "interstitial"},
                   {AdModule::RewardedVideo, "video"}},
      localNow(localNow ? std::move(localNow) : LocalClock([] { return Runtime::DateTime::Now(); })) {}

const std::string& AdAnalyticsTracker::FormatName(AdModule module) const {
    const auto found = moduleToType.find(module);
    // A module without an entry is reported as "None". That entry must stay in the map, or at()
    // would throw here.
    return found != moduleToType.end() ? found->second : moduleToType.at(AdModule::None);
}

void AdAnalyticsTracker::SendAdRequested(const Provider& provider, AdModule module, const std::string& adIdentifier) {
    // Requests, responses and expiries of banners are not reported, while their shows, clicks and
    // impression data are.
    if (module != AdModule::Banner) {
        CommonEvents::SendAdRequest(provider.ServiceName(), FormatName(module), adIdentifier);
    }
}

void AdAnalyticsTracker::SendAdRespond(const Provider& provider, AdModule module, int delay, Result result,
                                       const std::string& errorDescription, const std::string& adIdentifier) {
    if (module != AdModule::Banner) {
        CommonEvents::SendAdRespond(provider.ServiceName(), FormatName(module), delay, Runtime::EnumName(result),
                                    errorDescription, adIdentifier);
    }
}

void AdAnalyticsTracker::SendImpressionDataReceive(const Provider& provider, AdModule /*module*/,
                                                   const std::string& impressionJsonData,
                                                   const std::string& adIdentifier, float revenue) {
    // The module is not passed on, so this event does not tell the ad formats apart.
    CommonEvents::SendImpressionData(provider.ServiceName(), impressionJsonData, adIdentifier, revenue);
}

void AdAnalyticsTracker::SendAdShow(const Provider& provider, AdModule module, Result result, int delay,
                                    const std::string& errorDescription, const std::string& adIdentifier,
                                    const std::string& placement) {
    CommonEvents::SendAdShow(provider.ServiceName(), FormatName(module), Runtime::EnumName(result), delay,
                             errorDescription, adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdClick(const Provider& provider, AdModule module, const std::string& adIdentifier,
                                     const std::string& placement) {
    CommonEvents::SendAdClick(provider.ServiceName(), FormatName(module), adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(const Provider& provider, AdModule module, int delay,
                                      const std::string& adIdentifier) {
    if (module != AdModule::Banner) {
        CommonEvents::SendAdExpire(provider.ServiceName(), FormatName(module), delay, adIdentifier);
    }
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(const Provider& provider, AdModule module, bool adAvailabilityStatus,
                                                 const std::string& placementName) {
    // A module without a configured interval sends no availability events at all.
    const auto interval = advertisingAvailabilityEventInfo.find(module);
    if (interval == advertisingAvailabilityEventInfo.end()) {
        return;
    }
    const std::string& format = FormatName(module);
    // The key holds format and placement, such as "video_shop", but not the provider, so providers
    // share one interval for the same placement.
    const std::string key = Runtime::Format(LastSendAvailabilityEventFormat, format + "_" + placementName);
    auto stored = lastSent.find(key);
    if (stored == lastSent.end()) {
        // The preference is read only on the first check of a key; later checks use the time in
        // memory.
        stored = lastSent.emplace(key, ::CustomPrefs::GetDateTime(key)).first;
    }
    const Runtime::DateTime now = localNow();
    const double elapsed = (now - stored->second).TotalSeconds();
    // With an interval of 30 seconds, a check after 10 is dropped and one after exactly 30 is
    // sent. A negative span, as when the clock was set back, also sends, so a stored time in the
    // future cannot silence the event until the clock catches up.
    if (elapsed >= 0.0 && elapsed < static_cast<double>(interval->second)) {
        return;
    }
    CommonEvents::SendAdAvailabilityCheck(provider.ServiceName(), format, adAvailabilityStatus, placementName);
    // Memory and preferences get the same time, so a new tracker reading the key continues the
    // interval. Dropped checks do not reach this point and therefore do not extend it.
    stored->second = now;
    ::CustomPrefs::SetDateTime(key, now, true);
}

void AdAnalyticsTracker::SetAdvertisingAvailabilityEventInfo(std::map<AdModule, float> map) {
    // Replaces the whole map: modules left out stop sending, while the last-sent times are kept
    // and measured against the new intervals.
    advertisingAvailabilityEventInfo = std::move(map);
}

} // namespace Modules::Advertising
