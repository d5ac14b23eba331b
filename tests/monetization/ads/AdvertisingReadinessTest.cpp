// The readiness walk over several providers, its availability-check events and their throttle, and the fresh
// read of every provider's availability on each query.

#include "tests/monetization/ads/AdsFixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/CustomPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::General::Abstraction::AdActionResultType;

class AdvertisingReadinessTest : public AdsTest {
protected:
    std::shared_ptr<FakeAdProvider> first = std::make_shared<FakeAdProvider>("one");
    std::shared_ptr<FakeAdProvider> second = std::make_shared<OtherFakeAdProvider>("two");
};

TEST_F(AdvertisingReadinessTest, TheWalkAsksInStartOrderUntilTheFirstReadyProvider) {
    second->interstitial->record.ready = true;
    Start({first, second});
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", nullptr);
    // The rule's walk and the show's walk each ask both. The throttle's stored time belongs to the format and
    // the placement, so the first provider's event holds back the second's.
    EXPECT_EQ(first->interstitial->record.availabilityReads, 2) << "each walk asks again";
    EXPECT_EQ(second->interstitial->record.availabilityReads, 2);
    ASSERT_EQ(analytics->names, std::vector<std::string>{"one_interstitial_availability_check"});
    EXPECT_EQ(analytics->parameters[0],
              (std::vector<std::string>{"ad_availability_status=False", "placement=BeforeResult"}));
    now = now.AddSeconds(15.0);
    first->interstitial->record.ready = true;
    first->interstitial->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "u1");
    manager->Interstitials().IsInterstitialAvailable("AfterResult");
    ASSERT_EQ(EventsEndingWith("_availability_check").size(), 2U);
    EXPECT_EQ(analytics->parameters.back(),
              (std::vector<std::string>{"ad_availability_status=True", "placement=AfterResult"}));
    EXPECT_TRUE(first->interstitial->record.calls.empty());
    EXPECT_EQ(second->interstitial->record.calls, std::vector<std::string>{"ShowInterstitial(BeforeResult)"});
}

TEST_F(AdvertisingReadinessTest, TwoReadyProvidersUseTheOneThatStartedFirst) {
    first->video->record.ready = true;
    second->video->record.ready = true;
    // `second` reports its start before `first`.
    first->startStatus.reset();
    Start({first, second});
    first->ReportStart(InitializationStatus::Success);
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", nullptr);
    EXPECT_EQ(analytics->names, std::vector<std::string>{"two_video_availability_check"});
    EXPECT_EQ(second->video->record.calls, std::vector<std::string>{"ShowVideo(gallery)"});
    EXPECT_EQ(second->video->record.availabilityReads, 2);
    EXPECT_EQ(first->video->record.availabilityReads, 0);
}

// A provider whose start failed gets no entry, but its reports still reach the manager's listeners.
TEST_F(AdvertisingReadinessTest, AProviderThatFailedToStartIsNeverAsked) {
    first->startStatus = InitializationStatus::Failed;
    first->video->record.ready = true;
    Start({first});
    std::vector<std::string> responds;
    manager->AddOnAdRespond(IAdvertisingManager::AdEventHandler([&responds](AdModule module, AdActionResultType r) {
        responds.push_back(Runtime::EnumName(module) + " " + Runtime::EnumName(r));
    }));
    first->video->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "u1");
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    EXPECT_EQ(answers.got, std::vector<std::string>{"NotAvailable"});
    EXPECT_EQ(first->video->record.availabilityReads, 0);
    EXPECT_EQ(responds, std::vector<std::string>{"RewardedVideo Success"});
    EXPECT_TRUE(manager->Interstitials().Entries().empty());
}

// A module's availability can change without an event (an ad expires, or loads, inside the plug-in): every
// query reads it afresh, so a rule checked every frame sees the change at the next frame.
TEST_F(AdvertisingReadinessTest, EveryQueryReadsTheAvailabilityAfresh) {
    Start({first});
    const auto reads = [this] { return first->interstitial->record.availabilityReads; };
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Default"));
    monotonic += 1.0 / 60.0;
    first->interstitial->record.ready = true;
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Default"));
    monotonic += 1.0 / 60.0;
    first->interstitial->record.ready = false;
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Default"));
    EXPECT_EQ(reads(), 3);
}

// The availability-check event goes out at most once per interval and placement, measured from the stored
// time, which survives a restart; a stored time that cannot be read counts as absent, and one in the future
// (the clock was set back) as elapsed.
TEST_F(AdvertisingReadinessTest, AvailabilityEventsAreThrottledByTheStoredTime) {
    first->interstitial->record.ready = true;
    Start({first});
    const auto check = [this] {
        manager->Interstitials().IsInterstitialAvailable("BeforeResult");
        return EventsEndingWith("_availability_check").size();
    };
    EXPECT_EQ(check(), 1U);
    const Runtime::DateTime firstSent = now;
    now = now.AddSeconds(14.0);
    EXPECT_EQ(check(), 1U);
    EXPECT_EQ(::CustomPrefs::GetDateTime("last_send_interstitial_BeforeResult"), firstSent);
    manager->Interstitials().IsInterstitialAvailable("AfterResult");
    EXPECT_EQ(EventsEndingWith("_availability_check").size(), 2U) << "another placement has its own time";

    // A restart within the interval is still held back.
    Start({first});
    EXPECT_EQ(check(), 2U);
    now = now.AddSeconds(1.0);
    EXPECT_EQ(check(), 3U);

    // The clock set back an hour does not silence the event for an hour.
    now = now.AddSeconds(-3600.0);
    Start({first});
    EXPECT_EQ(check(), 4U);

    Engine::PlayerPrefs::SetString("last_send_interstitial_BeforeResult", "yesterday");
    Start({first});
    EXPECT_EQ(check(), 5U);
}

TEST_F(AdvertisingReadinessTest, IntervalsComeFromTheInGameValuesAndAFormatWithoutOneSendsNone) {
    first->video->record.ready = true;
    first->banner->record.ready = true;
    abData->SetAdvertisingAvailabilityEventInfo({{AdModule::RewardedVideo, 10.0F}});
    Start({first});
    manager->RewardedVideos().IsRewardedVideoAvailable("gallery");
    manager->Banners().IsBannerAvailable("Default");
    EXPECT_EQ(analytics->names, std::vector<std::string>{"one_video_availability_check"});
    now = now.AddSeconds(10.0);
    manager->RewardedVideos().IsRewardedVideoAvailable("gallery");
    EXPECT_EQ(analytics->names.size(), 2U);
}

// Requests, load answers and expiries of banners send nothing; banner shows and clicks do; a provider named
// "crosspromo" sends no load, show or click events.
TEST_F(AdvertisingReadinessTest, TheTrackerSendsTheAdEventsByFormat) {
    auto crossPromo = std::make_shared<OtherFakeAdProvider>("crosspromo");
    Start({first, crossPromo});
    analytics->names.clear();
    for (FakeAdProvider* p : {first.get(), static_cast<FakeAdProvider*>(crossPromo.get())}) {
        for (Modules::Advertising::EventAdsImplementor* m :
             {static_cast<Modules::Advertising::EventAdsImplementor*>(p->banner.get()),
              static_cast<Modules::Advertising::EventAdsImplementor*>(p->video.get())}) {
            m->Invoke_OnAdRequested("u");
            m->Invoke_OnAdRespond(2, AdActionResultType::Success, "", "u");
            m->Invoke_OnAdShow(AdActionResultType::Success, 1, "", "u");
            m->Invoke_OnAdClick("u");
            m->Invoke_OnAdExpire(3, "u");
            m->Invoke_OnImpressionDataReceive("{}", "u", 0.25F);
        }
    }
    // (The banner's load answer makes the manager ask for a banner, whose readiness check is not counted here.)
    std::erase(analytics->names, "one_banner_availability_check");
    EXPECT_EQ(analytics->names, (std::vector<std::string>{"one_banner_show", "one_banner_click", "af_one_ilrd_revenue",
                                                          "one_video_request", "one_video_answer", "one_video_show",
                                                          "one_video_click", "one_video_expire", "af_one_ilrd_revenue",
                                                          "af_crosspromo_ilrd_revenue", "crosspromo_video_request",
                                                          "crosspromo_video_expire", "af_crosspromo_ilrd_revenue"}));
}

} // namespace
} // namespace AdsTests
