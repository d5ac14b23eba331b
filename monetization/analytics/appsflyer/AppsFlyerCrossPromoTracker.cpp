/*
 * Reports cross-promotion impressions, clicks and ad shows, each of which needs the advertising
 * identifier. Each Track method therefore packs its arguments into a callback and passes it to
 * request_; the report is built and sent only when the identifier arrives. Separately, Initialize
 * subscribes to the manager's conversion data and OnConversionData passes it on once to this
 * object's own subscribers.
 */
#include "monetization/analytics/appsflyer/AppsFlyerCrossPromoTracker.h"

#include "engine/core/Application.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "platform/java/DesktopDevice.h"
#include "runtime/DispatchContext.h"
#include "runtime/Errors.h"

#include <utility>

namespace Modules::AppsFlyer {

namespace {

using General::Abstraction::EventParameters;
using General::Abstraction::ICrossPromoAdData;

// Called while the callback is being built, so null data throws to the caller of the Track method
// before any identifier is requested, not later inside the callback.
std::shared_ptr<ICrossPromoAdData> Required(std::shared_ptr<ICrossPromoAdData> data) {
    if (data == nullptr) {
        throw Runtime::ArgumentNullError("data");
    }
    return data;
}

// The query of the impression and click reports, in the order the receiver reads it.
EventParameters ReportQuery(const ICrossPromoAdData& data, const std::string& placement, const std::string& version,
                            const std::string& advertisingId) {
    EventParameters query;
    query.Insert("pid", data.MediaSource());
    query.Insert("c", data.CampaignName());
    query.Insert("af_c_id", data.CampainId());
    query.Insert("af_ad", data.PromotionName());
    // The current app's id is sent twice, here and as af_sub5; a change to one usually concerns
    // the other. The store id is not part of the query, because callers pass it as a separate
    // argument.
    query.Insert("af_siteid", data.CurrentAppId());
    query.Insert("af_sub1", version);
    query.Insert("af_sub2", placement);
    query.Insert("af_sub5", data.CurrentAppId());
    query.Insert("af_click_lookback", data.ClickLookbackPeriod());
    query.Insert("af_viewthrough_lookback", data.ViewthroughLookbackPeriod());
    query.Insert(AppsFlyerCrossPromoTracker::AdIdentifierKey, advertisingId);
    return query;
}

} // namespace

AppsFlyerCrossPromoTracker::AppsFlyerCrossPromoTracker()
    : AppsFlyerCrossPromoTracker(&AppsFlyerCrossPromoTracker::RequestPlatformAdvertisingIdentifier) {}

// Any function that calls back with an identifier will do, at once or later; the Track methods do
// not depend on which.
AppsFlyerCrossPromoTracker::AppsFlyerCrossPromoTracker(AdvertisingIdentifierRequest request)
    : request_(std::move(request)), conversionHandler_(this, &AppsFlyerCrossPromoTracker::OnConversionData) {}

AppsFlyerCrossPromoTracker::~AppsFlyerCrossPromoTracker() {
    // Needed when the object goes away before any conversion data has arrived, since
    // OnConversionData would otherwise have unsubscribed it.
    QxAppsFlyerManager::OnConversionDataReceived().Remove(conversionHandler_);
}

void AppsFlyerCrossPromoTracker::RequestPlatformAdvertisingIdentifier(
    std::function<void(const std::string&)> callback) {
    auto answer = [callback = std::move(callback)] {
        callback(Platform::Java::DesktopDevice::Facts().deviceUniqueIdentifier);
    };
    // With a dispatch context the answer is posted rather than run inside this call; without one
    // it runs before this function returns. Code after a Track call must not assume either order.
    if (Runtime::DispatchContext* context = Runtime::DispatchContext::Current()) {
        context->Post(std::move(answer));
    } else {
        answer();
    }
}

std::string AppsFlyerCrossPromoTracker::CampaignName() const {
    return QxAppsFlyerManager::GetCampaignName();
}

void AppsFlyerCrossPromoTracker::Initialize() {
    // Subscribed before the start, so data that arrives during Initialize is still passed on.
    QxAppsFlyerManager::OnConversionDataReceived().Add(conversionHandler_);
    QxAppsFlyerManager::Initialize();
}

void AppsFlyerCrossPromoTracker::OnConversionData() {
    // Unsubscribes before notifying, so later conversion data is not passed on unless Initialize
    // is called again.
    QxAppsFlyerManager::OnConversionDataReceived().Remove(conversionHandler_);
    onConversionDataReceived_.Invoke();
}

void AppsFlyerCrossPromoTracker::TrackImpression(std::shared_ptr<ICrossPromoAdData> data, const std::string& placement,
                                                 const std::string& version) {
    // The callback owns everything it uses and does not capture this object, so the tracker may be
    // destroyed before the identifier arrives.
    request_([data = Required(std::move(data)), placement, version](const std::string& advertisingId) {
        QxAppsFlyerManager::TrackCrossPromoImpression(data->StoreId(),
                                                      ReportQuery(*data, placement, version, advertisingId));
    });
}

void AppsFlyerCrossPromoTracker::TrackClickAndOpenStore(std::shared_ptr<ICrossPromoAdData> data,
                                                        const std::string& placement, const std::string& version) {
    request_([data = Required(std::move(data)), placement, version](const std::string& advertisingId) {
        QxAppsFlyerManager::TrackCrossPromoClick(data->StoreId(),
                                                 ReportQuery(*data, placement, version, advertisingId));
        // The click is reported first, because opening the store can send the application to the
        // background; if the report throws, the store is not opened. As this runs in the callback,
        // the store opens only once the identifier has arrived.
        Engine::Application::OpenURL(StoreAddressPrefix + data->StoreId());
    });
}

void AppsFlyerCrossPromoTracker::TrackAdShow(const std::string& eventName, const std::string& status,
                                             std::shared_ptr<ICrossPromoAdData> data, const std::string& isWatched) {
    request_([eventName, status, data = Required(std::move(data)), isWatched](const std::string& advertisingId) {
        auto parameters = std::make_shared<EventParameters>();
        // A fixed value here, whereas ReportQuery takes pid from the data's media source.
        parameters->Insert("pid", "af_cross_promotion");
        parameters->Insert("status", status);
        parameters->Insert("ad", data->PromotionName());
        parameters->Insert(AdIdentifierKey, advertisingId);
        parameters->Insert("appname", data->AppId());
        // An empty value leaves the key out altogether, so the receiver can tell "not given" from
        // a given value.
        if (!isWatched.empty()) {
            parameters->Insert("is_watched", isWatched);
        }
        // Sent as an ordinary event under the caller's name, not as a cross-promotion report, so
        // neither the store id nor the lookback periods go with it.
        QxAppsFlyerManager::LogRichEvent(eventName, parameters);
    });
}

void AppsFlyerCrossPromoTracker::AddOnConversionDataReceived(ConversionDataReceivedHandler handler) {
    // Handlers should be added before Initialize, since the conversion data is announced once and
    // may come during that call.
    onConversionDataReceived_.Add(std::move(handler));
}

void AppsFlyerCrossPromoTracker::RemoveOnConversionDataReceived(const ConversionDataReceivedHandler& handler) {
    onConversionDataReceived_.Remove(handler);
}

} // namespace Modules::AppsFlyer
