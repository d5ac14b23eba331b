#pragma once
// AppsFlyerCrossPromoTracker: the attribution tracking of cross-promotion ads (ICrossPromoTracker) over
// QxAppsFlyerManager. Nothing in the game makes one; a host that shows promoted apps supplies their data.
//
// Initialize subscribes to the SDK's conversion report and then asks QxAppsFlyerManager to start the SDK (it
// gives no consent itself); the first conversion report is passed on once as OnConversionDataReceived.
// Subscribing first means a report that comes at once is not missed. CampaignName is the install's campaign.
//
// The three tracking operations first ask the platform for the advertising identifier (answered later, by
// callback) and go on in that callback:
//   TrackImpression, TrackClickAndOpenStore: the impression or click report of the app's store id with the
//     query "pid" (media source), "c" (campaign name), "af_c_id", "af_ad" (promotion name), "af_siteid",
//     "af_sub1" (version), "af_sub2" (placement), "af_sub5" (the current app id), "af_click_lookback",
//     "af_viewthrough_lookback", "advertising_id"; the click then opens "market://details?id=" + store id.
//   TrackAdShow: the rich event {"pid": "af_cross_promotion", "status", "ad", "advertising_id", "appname"}, and
//     "is_watched" last when it is not empty.
// On the desktop the advertising identifier is the install's device identifier (DesktopDevice), answered on
// the next turn of the calling thread's dispatch context; tests give their own request.
//
// Thread: the main thread (the reports and the store opening run there); the event may be subscribed to from
// any thread.

#include "framework/runtime/abstraction/ICrossPromoTracker.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Modules::AppsFlyer {

class AppsFlyerCrossPromoTracker final : public General::Abstraction::ICrossPromoTracker {
public:
    BRINDLE_OBJECT(AppsFlyerCrossPromoTracker)

    static constexpr const char* AdIdentifierKey = "advertising_id";
    static constexpr const char* StoreAddressPrefix = "market://details?id=";

    // Asks for the advertising identifier; the answer comes later, through the callback.
    using AdvertisingIdentifierRequest = std::function<void(std::function<void(const std::string&)>)>;

    // With the platform's request.
    AppsFlyerCrossPromoTracker();
    explicit AppsFlyerCrossPromoTracker(AdvertisingIdentifierRequest request);
    ~AppsFlyerCrossPromoTracker() override;
    AppsFlyerCrossPromoTracker(const AppsFlyerCrossPromoTracker&) = delete;
    AppsFlyerCrossPromoTracker& operator=(const AppsFlyerCrossPromoTracker&) = delete;

    std::string CampaignName() const override;
    void Initialize() override;
    void TrackImpression(std::shared_ptr<General::Abstraction::ICrossPromoAdData> data, const std::string& placement,
                         const std::string& version) override;
    void TrackClickAndOpenStore(std::shared_ptr<General::Abstraction::ICrossPromoAdData> data,
                                const std::string& placement, const std::string& version) override;
    void TrackAdShow(const std::string& eventName, const std::string& status,
                     std::shared_ptr<General::Abstraction::ICrossPromoAdData> data,
                     const std::string& isWatched) override;
    void AddOnConversionDataReceived(ConversionDataReceivedHandler handler) override;
    void RemoveOnConversionDataReceived(const ConversionDataReceivedHandler& handler) override;

    // The platform's request (see the header comment).
    static void RequestPlatformAdvertisingIdentifier(std::function<void(const std::string&)> callback);

private:
    void OnConversionData();

    AdvertisingIdentifierRequest request_;
    Runtime::ConcurrentEvent<> onConversionDataReceived_;
    Runtime::Delegate<void()> conversionHandler_;
};
BRINDLE_TYPE(AppsFlyerCrossPromoTracker, "Modules.AppsFlyer", "AppsFlyerCrossPromoTracker",
             Bases<General::Abstraction::ICrossPromoTracker>);

} // namespace Modules::AppsFlyer
