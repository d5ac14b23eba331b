#include "tests/monetization/mediation/MediationFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "monetization/mediation/MoPubSettings.h"
#include "runtime/Errors.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace MediationTests {
namespace {

using Modules::MoPub::AdMobMoPubAdapter;
using Modules::MoPub::MoPubBannerSettings;
using Modules::MoPub::MoPubConsentStatus;
using Modules::MoPub::MoPubSettings;
using Platform::Java::JavaIntArray;
using Platform::Java::JavaStringArray;

class QxMoPubManagerTest : public MediationTest {
protected:
    // Consent, then a start with the settings asset's snapshot; waits for the start's reports.
    void Start() {
        QxMoPubManager::SetUserConsent(true);
        QxMoPubManager::Initialize();
        Deliver();
    }
};

TEST_F(QxMoPubManagerTest, InitSendsItsThirteenValuesAndRegistersTheAdReportsOnlyWithFormats) {
    struct Case {
        bool withModules;
        JavaIntArray formats;
        JavaStringArray ids;
        int registrations;
    };
    // 1 and 4 are the numbers that rewarded video and banner have on the SDK's side. Without
    // modules the start is still made, with empty arrays, and the ad callbacks are not registered.
    for (const Case& test : {Case{true, {1, 4}, {"rv-unit", "banner-unit"}, 1}, Case{false, {}, {}, 0}}) {
        SCOPED_TRACE(test.withModules);
        // The recorded calls and the settings in use are static, so each case needs a reset and
        // then a new asset; otherwise the second case would see the init and the modules of the
        // first.
        ResetStatics();
        settings = Engine::ScriptableObject::CreateInstance<QxMoPubSettings>();
        Engine::Resources::AddAsset("QxMoPubSettings", settings);
        if (test.withModules) {
            AddModule(AdModule::RewardedVideo, "rv-unit");
            AddModule(AdModule::Banner, "banner-unit");
        }
        *QxMoPubSettings::BannerSettings() =
            MoPubBannerSettings(MoPubBannerSettings::MoPubBannerSizeType::BaneerType_Custom,
                                MoPubBannerSettings::MoPubBannerPosition::BottomLeft, false, {320.9F, 50.2F});
        settings->SetTestModeActive(true);
        // The asset's test mode counts only together with a debug build, so both are switched on
        // for the 1 expected below.
        Engine::Debug::SetIsDebugBuild(true);
        Start();

        ASSERT_EQ(Sdk()->Inits().size(), 1U);
        const Plugin::Init init = Sdk()->Inits()[0];
        EXPECT_EQ(init.formats, test.formats);
        EXPECT_EQ(init.adUnitIds, test.ids);
        EXPECT_EQ(init.customAdapterNames,
                  (JavaStringArray{"com.mopub.mobileads.PangolinAudienceAdAdapterConfiguration"}))
            << "TikTok is the one custom adapter, named by its Android class";
        EXPECT_EQ(init.bannerSizeType, 4);
        EXPECT_EQ(init.bannerPosition, 4);
        // The size 320.9 by 50.2 goes over as whole numbers with the fraction cut off, not
        // rounded: rounding would give 321.
        EXPECT_EQ(init.customBannerWidth, 320);
        EXPECT_EQ(init.customBannerHeight, 50);
        EXPECT_EQ(init.safeArea, 0);
        EXPECT_EQ(init.testMode, 1);
        EXPECT_EQ(init.consentDialog, 0);
        EXPECT_NE(init.consentStatus, nullptr);
        EXPECT_NE(init.consentWindow, nullptr);
        EXPECT_EQ(Sdk()->CoreCallbackRegistrations(), test.registrations);
        EXPECT_EQ(Sdk()->AdCallbackRegistrations(), test.registrations);
        EXPECT_EQ(Sdk()->Consent(), true);
    }
}

TEST_F(QxMoPubManagerTest, TestModeNeedsADevelopmentBuildAndTheSafeAreaFlagFollowsTheBanner) {
    settings->SetTestModeActive(true);
    Engine::Debug::SetIsDebugBuild(false);
    Start();
    EXPECT_EQ(Sdk()->Inits().at(0).testMode, 0);
    EXPECT_EQ(Sdk()->Inits().at(0).safeArea, 1) << "a new banner settings object keeps the safe area";
}

TEST_F(QxMoPubManagerTest, AStartBeforeConsentIsRefusedInEveryBuildAndAsksTheApplicationToQuit) {
    Engine::Debug::SetIsDebugBuild(false);
    QxMoPubManager::Initialize();
    EXPECT_EQ(Errors(), Strings{"You should call SetUserConsent method before Initialize!"});
    EXPECT_TRUE(loop->quitRequested());
    EXPECT_TRUE(Sdk()->Calls().empty());

    // A refused start can be repeated. What the manager needs is that the flag was set at all;
    // false serves as well as true.
    QxMoPubManager::SetUserConsent(false);
    QxMoPubManager::Initialize();
    EXPECT_EQ(Sdk()->Consent(), false) << "the flag itself goes to the SDK";
    EXPECT_EQ(Sdk()->Inits().size(), 1U);
}

TEST_F(QxMoPubManagerTest, AConsentReportStoresTheStatusAndTellsWhetherConsentIsAvailableOnTheSdksThread) {
    struct Case {
        std::int32_t status;
        bool available;
    };
    std::vector<bool> seen;
    std::vector<AdActionResultType> results;
    std::vector<std::thread::id> threads;
    QxMoPubManager::OnUserConsentStatusChange().Add(
        [&](bool available, AdActionResultType result, const std::string& /*error*/) {
            seen.push_back(available);
            results.push_back(result);
            threads.push_back(std::this_thread::get_id());
        });
    Sdk()->SetConsentMode(Plugin::ConsentMode::Never);
    Start();
    // Statuses 0, 3 and 4 count as available, 1 and 2 do not. 9 is stored as it came and counts as
    // not available. The result number 2 becomes Skip in each case.
    for (const Case& test :
         {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}, Case{9, false}}) {
        SCOPED_TRACE(test.status);
        seen.clear();
        Sdk()->ReportConsent(test.status, 2, "e");
        // The handler writes the vectors on the SDK's thread, so they are read only after the SDK
        // is idle.
        ASSERT_TRUE(Sdk()->WaitIdle());
        ASSERT_EQ(seen, std::vector<bool>{test.available});
        EXPECT_EQ(results.back(), AdActionResultType::Skip);
        EXPECT_EQ(static_cast<std::int32_t>(QxMoPubManager::CurrentConsentStatus()), test.status);
        EXPECT_EQ(threads.back(), Sdk()->Thread().Id());
    }
}

TEST_F(QxMoPubManagerTest, ImpressionRevenueIsTheFirstPublisherRevenueReadAsADouble) {
    struct Case {
        const char* json;
        double revenue;
    };
    // The first publisher_revenue in document order wins, so the nested "2" beats the outer 3. A
    // quoted number is read with the blanks around it ignored, and an array gives its single
    // element. Text that is no full number gives 0: "1,5" is not read as 1, and NaN does not get
    // through.
    const Case cases[] = {
        {R"({"adunit_id":"x"})", 0.0},
        {R"({"publisher_revenue":0.0015})", 0.0015},
        {R"({"publisher_revenue":"0.0123"})", 0.0123},
        {R"({"publisher_revenue":" -1.5e-3 "})", -0.0015},
        {R"({"publisher_revenue":0.123456789012345})", 0.123456789012345},
        {R"({"a":{"b":[{"publisher_revenue":"2"}]},"publisher_revenue":3})", 2.0},
        {R"({"publisher_revenue":"1,5"})", 0.0},
        {R"({"publisher_revenue":"abc"})", 0.0},
        {R"({"publisher_revenue":null})", 0.0},
        {R"({"publisher_revenue":"NaN"})", 0.0},
        {R"({"publisher_revenue":[0.25]})", 0.25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        EXPECT_DOUBLE_EQ(QxMoPubManager::ParseRevenue(test.json), test.revenue);
    }
    EXPECT_EQ(QxMoPubManager::ParseRevenue(R"({"publisher_revenue":0.1})"), 0.1) << "not a float's 0.100000001";
}

TEST_F(QxMoPubManagerTest, ImpressionDataThatIsNoJsonIsLoggedAndDroppedAndTheNextReportStillArrives) {
    std::vector<double> revenues;
    QxMoPubManager::OnImpressionDataReceive().Add(
        [&](AdModule module, const std::string& /*json*/, const std::string& id, double revenue) {
            EXPECT_EQ(module, AdModule::Interstitial);
            EXPECT_EQ(id, "unit");
            revenues.push_back(revenue);
        });
    // The text cannot be parsed, so no event is raised and no exception leaves the call. Valid
    // JSON without a usable revenue is a different case: ParseRevenue gives 0 for it.
    QxMoPubManager::ImpressionDataReceive(2, "{not json", "unit");
    EXPECT_TRUE(revenues.empty());
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("[QxMoPubManager] impression data dropped"), std::string::npos);
    QxMoPubManager::ImpressionDataReceive(2, R"({"publisher_revenue":"0.5"})", "unit");
    EXPECT_EQ(revenues, std::vector<double>{0.5});
}

TEST_F(QxMoPubManagerTest, TheSdksAdReportsBecomeTheirEventsOnTheMainThreadInOrder) {
    AddModule(AdModule::Interstitial, "inter-unit");
    std::vector<std::string> events;
    const std::thread::id main = std::this_thread::get_id();
    // Every handler below goes through here, so the thread is checked for each event and the list
    // shows their order across the events.
    const auto note = [&](std::string line) {
        EXPECT_EQ(std::this_thread::get_id(), main) << line;
        events.push_back(std::move(line));
    };
    QxMoPubManager::OnAdRequested().Add(
        [&](AdModule module, const std::string& id) { note("requested " + Runtime::EnumName(module) + " " + id); });
    QxMoPubManager::OnAdRespond().Add([&](AdModule module, std::int32_t delay, AdActionResultType result,
                                          const std::string& /*error*/, const std::string& id) {
        note("respond " + Runtime::EnumName(module) + " " + std::to_string(delay) + " " + Runtime::EnumName(result) +
             " " + id);
    });
    QxMoPubManager::OnMoPubAdShow().Add([&](AdModule module, AdActionResultType result, std::int32_t /*delay*/,
                                            const std::string& /*error*/, const std::string& /*id*/) {
        note("show " + Runtime::EnumName(module) + " " + Runtime::EnumName(result));
    });
    QxMoPubManager::OnImpressionDataReceive().Add(
        [&](AdModule /*module*/, const std::string& /*json*/, const std::string& /*id*/, double revenue) {
            note("impression " + std::to_string(revenue));
        });
    QxMoPubManager::OnMoPubAdHide().Add(
        [&](AdModule module, AdActionResultType result, const std::string& /*error*/, const std::string& /*id*/) {
            note("hide " + Runtime::EnumName(module) + " " + Runtime::EnumName(result));
        });
    Sdk()->SetLoadDelay(std::chrono::milliseconds(5));
    Start();
    ASSERT_TRUE(FramesUntil([] { return QxMoPubManager::IsInterstitialAvailable(); }));
    // Availability is the SDK's own answer and may be true before the respond report has run on
    // the main thread, so the rest is delivered first.
    Deliver();
    EXPECT_EQ(events, (Strings{"requested Interstitial inter-unit", "respond Interstitial 5 Success inter-unit"}));

    events.clear();
    // The number comes back as the result of hiding the ad: 2 arrives as Skip, while the show
    // before it stays Success.
    Sdk()->SetHiddenResult(2);
    QxMoPubManager::ShowInterstitial();
    // Waiting without a frame tells the two steps apart: the SDK has posted its reports, but no
    // handler has run.
    ASSERT_TRUE(Sdk()->WaitIdle());
    EXPECT_TRUE(events.empty()) << "reports wait for the main thread's next scheduler update";
    Deliver();
    EXPECT_EQ(events, (Strings{"show Interstitial Success", "impression 0.001500", "hide Interstitial Skip",
                               "requested Interstitial inter-unit", "respond Interstitial 5 Success inter-unit"}));
}

TEST_F(QxMoPubManagerTest, ShowsAskTheSdkFirstAndHidingTheBannerAlwaysReachesIt) {
    AddModule(AdModule::Banner, "banner-unit");
    // With an hour to load, no ad is ready during the test, so a show call must stop after asking.
    Sdk()->SetLoadDelay(std::chrono::hours(1));
    QxMoPubManager::SetUserConsent(true);
    QxMoPubManager::Initialize();
    QxMoPubManager::ShowVideo();
    QxMoPubManager::ShowInterstitial();
    QxMoPubManager::ShowBanner();
    QxMoPubManager::HideBanner();
    EXPECT_TRUE(Sdk()->CallsOf("QxMoPubManagerShowVideo").empty());
    EXPECT_TRUE(Sdk()->CallsOf("QxMoPubManagerShowInterstitial").empty());
    EXPECT_TRUE(Sdk()->CallsOf("QxMoPubShowBanner").empty());
    // The one question comes from ShowBanner; HideBanner goes to the SDK without asking, though no
    // banner was shown.
    EXPECT_EQ(Sdk()->CallsOf("QxMoPubBannerAvailable").size(), 1U);
    EXPECT_EQ(Sdk()->CallsOf("QxMoPubHideBanner").size(), 1U);
    EXPECT_EQ(QxMoPubManager::SDKVersion(), "5.11.1");
}

TEST_F(QxMoPubManagerTest, AClassNameTwiceFailsBeforeAnyNativeCall) {
    // Both adapters have the same Android class name, and the names are used as keys, so the
    // second one is refused.
    MoPubSettings twice({std::make_shared<QxMoPubSettings::ModuleInfo>(AdModule::Banner, "b")}, nullptr, false,
                        {std::make_shared<AdMobMoPubAdapter>(), std::make_shared<AdMobMoPubAdapter>()});
    QxMoPubManager::SetUserConsent(true);
    // Clearing after the consent makes the empty list at the end speak for Initialize alone.
    Sdk()->ClearCalls();
    try {
        QxMoPubManager::Initialize(twice);
        FAIL() << "no error";
    } catch (const Runtime::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: "
                                   "com.mopub.mobileads.GooglePlayServicesAdapterConfiguration");
    }
    EXPECT_TRUE(Sdk()->Calls().empty());
}

} // namespace
} // namespace MediationTests
