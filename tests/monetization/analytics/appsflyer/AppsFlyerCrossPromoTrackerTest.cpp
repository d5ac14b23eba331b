// The cross-promotion tracker's SDK side: its start passes the conversion report on once, its campaign name is
// the install's, and the ad-show event carries five or six parameters in their order.

#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "monetization/analytics/appsflyer/AppsFlyerCrossPromoTracker.h"
#include "platform/java/DesktopDevice.h"
#include "tests/monetization/analytics/appsflyer/FakeCrossPromoAdData.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::AppsFlyer::AppsFlyerCrossPromoTracker;
using Modules::AppsFlyer::QxAppsFlyerManager;
using Platform::Java::JavaStringArray;

using AppsFlyerCrossPromoTrackerTest = AnalyticsTest;

TEST_F(AppsFlyerCrossPromoTrackerTest, ItsStartPassesTheConversionReportOnOnceAndNamesTheInstallsCampaign) {
    // Set before the start, because the conversion report brings this name.
    Plugin()->SetCampaignName("summer");
    AppsFlyerCrossPromoTracker tracker;
    int conversions = 0;
    tracker.AddOnConversionDataReceived(Runtime::Delegate<void()>([&conversions] { ++conversions; }));
    QxAppsFlyerManager::SetUserConsent(true);
    tracker.Initialize();
    // The report may come after Initialize has returned, so the count is read once the plug-in is
    // idle.
    ASSERT_TRUE(Plugin()->WaitIdle());
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(tracker.CampaignName(), "summer");
    // A later report (another start of the SDK after a reset) no longer reaches the tracker's subscribers.
    QxAppsFlyerManager::OnGetConversionData(std::string("autumn"));
    EXPECT_EQ(conversions, 1);
    // The name follows the newest report although the subscribers were not told of it; it is not
    // tied to the report that was passed on.
    EXPECT_EQ(tracker.CampaignName(), "autumn");
}

TEST_F(AppsFlyerCrossPromoTrackerTest, TheAdShowEventCarriesIsWatchedLastOnlyWhenItIsGiven) {
    // This source answers inside the request, so the event is logged before TrackAdShow returns
    // and no Frame is needed.
    AppsFlyerCrossPromoTracker tracker(
        [](const std::function<void(const std::string&)>& callback) { callback("ad-id-9"); });
    auto data = std::make_shared<FakeCrossPromoAdData>();
    data->appId = "Grove";
    data->promotionName = "grove-banner";
    // The last argument decides the count: empty leaves is_watched out and gives 5 parameters, "1"
    // appends it as the sixth.
    tracker.TrackAdShow("cross_promo_show", "shown", data, "");
    tracker.TrackAdShow("cross_promo_close", "closed", data, "1");
    const auto events = Plugin()->RichEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, "cross_promo_show");
    EXPECT_EQ(events[0].count, 5);
    EXPECT_EQ(events[0].keys, (JavaStringArray{"pid", "status", "ad", "advertising_id", "appname"}));
    // "appname" is filled from appId and "ad" from promotionName.
    EXPECT_EQ(events[0].values, (JavaStringArray{"af_cross_promotion", "shown", "grove-banner", "ad-id-9", "Grove"}));
    EXPECT_EQ(events[1].count, 6);
    EXPECT_EQ(events[1].keys, (JavaStringArray{"pid", "status", "ad", "advertising_id", "appname", "is_watched"}));
    EXPECT_EQ(events[1].values->back(), "1");
}

TEST_F(AppsFlyerCrossPromoTrackerTest, ThePlatformAnswersTheInstallsDeviceIdentifierLaterOnTheMainThread) {
    Platform::Java::DeviceFacts facts;
    facts.deviceUniqueIdentifier = "install-42";
    Platform::Java::DesktopDevice::SetFacts(facts);
    std::string answered;
    // The callback writes to answered by reference during Frame, so the variable has to outlive
    // the request.
    AppsFlyerCrossPromoTracker::RequestPlatformAdvertisingIdentifier(
        [&answered](const std::string& id) { answered = id; });
    EXPECT_EQ(answered, "") << "answered by callback, not inside the request";
    // One frame is enough to deliver the waiting answer.
    Frame();
    EXPECT_EQ(answered, "install-42");
    // The facts are static and would otherwise still name install-42 in a later test.
    Platform::Java::DesktopDevice::SetFacts(std::nullopt);
}

} // namespace
} // namespace AnalyticsTests
