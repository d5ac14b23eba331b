// The advertisement manager as the start-up queue and the game meet it: registration and its statuses, the
// network check, the banner's life beside full-screen ads, outside events and the inactivity timer.

#include "tests/monetization/ads/AdsFixture.h"

#include "framework/runtime/InitializationQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::Advertising::AdvertisingManagerSettings;
using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::IAdvertisingManagerSettings;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::IRegisterable;

// Runs the manager through whole scenarios against fake providers and compares the recorded calls
// and answers. A test sets what a provider's record has ready, brings the manager up, makes
// requests, and then plays the provider's part by sending load, show and hide reports by hand or
// through a script. The registration tests put the settings in the locator with Settings and then
// call Register, in that order, since a manager without settings answers with an error. The other
// tests mostly use the fixture's Start. The manager, the player info, the test data and the clocks
// are shared through the fixture.
class AdvertisingManagerTest : public AdsTest {
protected:
    // The settings in the locator, with these providers.
    void Settings(std::vector<std::shared_ptr<FakeAdProvider>> providers) {
        // The settings object is built and put in the locator on the first call; a later call
        // keeps that object and sets just its providers.
        if (settings == nullptr) {
            settings = std::make_shared<AdvertisingManagerSettings>();
            settings->SetAdvertisingInfo(info);
            settings->SetAbTestData({abData, rewards});
            Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);
        }
        settings->SetAdServices({providers.begin(), providers.end()});
    }
    // Registers a fresh manager and runs frames until it answered; "complete", "error(<status>)" or "".
    std::string Register() {
        manager = std::make_shared<AdvertisingManager>();
        // The clocks are lambdas over the fixture's members, so a test that changes `monotonic` or
        // `now` after registration moves the manager's time as well.
        manager->SetClocks([this] { return monotonic; }, [this] { return now; }, nullptr);
        // Both callbacks append to this local, so two answers would read "completecomplete" and
        // fail an exact comparison. They hold it by reference, so an answer has to arrive before
        // the method returns.
        std::string outcome;
        manager->Register(Services::Container(), IRegisterable::CompleteCallback([&outcome] { outcome += "complete"; }),
                          IRegisterable::ErrorCallback([&outcome](IRegisterable&, InitializationStatus status) {
                              outcome += "error(" + Runtime::EnumName(status) + ")";
                          }));
        // The loop does not stop at the first answer, so a second one that comes a frame later
        // still lands in the string.
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        return outcome;
    }

    std::shared_ptr<FakeAdProvider> provider = std::make_shared<FakeAdProvider>("net");
    std::shared_ptr<AdvertisingManagerSettings> settings;
};

// One row of the registration table. With `withSettings` false the provider list is not used.
struct RegistrationCase {
    const char* name;
    bool withSettings;
    // One entry for each provider to create; an empty list means settings that hold no provider,
    // which is still a valid start.
    std::vector<bool> supported;
    // The exact string that Register has to return.
    const char* outcome;
};

class RegistrationTable : public AdvertisingManagerTest, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTable, AnswersOnceByTheProvidersStatus) {
    const RegistrationCase& c = GetParam();
    if (c.withSettings) {
        std::vector<std::shared_ptr<FakeAdProvider>> providers;
        for (const bool supported : c.supported) {
            providers.push_back(std::make_shared<FakeAdProvider>("p", supported));
        }
        Settings(providers);
    }
    // An exact match proves a single answer as well as the right one, because Register joins
    // repeated answers together.
    EXPECT_EQ(Register(), c.outcome);
    // Missing settings keep the manager out of the locator. A provider that fails to start does
    // not, as AFailedProviderIsNamedWithItsStatus shows.
    EXPECT_EQ(Services::AdvertisingManager() != nullptr, c.withSettings);
}

// The last argument turns the row's name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registrations, RegistrationTable,
                         ::testing::Values(RegistrationCase{"NoSettings", false, {}, "error(Failed)"},
                                           RegistrationCase{"NoProvider", true, {}, "complete"},
                                           RegistrationCase{"OnlyUnsupported", true, {false}, "complete"},
                                           RegistrationCase{"Started", true, {false, true}, "complete"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingManagerTest, LaterStartReportsChangeNothing) {
    Settings({provider});
    EXPECT_EQ(Register(), "complete");
    // The start was already answered with Success. The late Failed must not take the provider's
    // entry away, and the repeated Success must not add a second one, so the count below stays at
    // 1.
    provider->ReportStart(InitializationStatus::Failed);
    provider->ReportStart(InitializationStatus::Success);
    Frame();
    EXPECT_EQ(manager->GetService<FakeAdProvider>(), provider);
    EXPECT_EQ(manager->Interstitials().Entries().size(), 1U);
}

// A provider that reports anything but Success stops the start-up; the log says which one and what it said.
TEST_F(AdvertisingManagerTest, AFailedProviderIsNamedWithItsStatus) {
    // A second provider type is needed because GetService finds a provider by its type; two of the
    // same type could not be told apart below.
    auto failing = std::make_shared<OtherFakeAdProvider>("mopub");
    // None is neither Success nor Failed. The queue still hears Failed, while the log keeps the
    // status that was really reported.
    failing->startStatus = InitializationStatus::None;
    Settings({provider, failing});
    EXPECT_EQ(Register(), "error(Failed)");
    EXPECT_THAT(Errors(), ::testing::Contains("Ad provider mopub failed to start: it reported None"));
    // The provider that started well must not be blamed in the log.
    EXPECT_THAT(Errors(), ::testing::Not(::testing::Contains(::testing::HasSubstr("Ad provider net"))));
    EXPECT_EQ(Services::AdvertisingManager(), manager) << "registered whatever the status";
    // This lookup has to come before the next check, which expects the log line that a failed
    // lookup writes.
    EXPECT_EQ(manager->GetService<OtherFakeAdProvider>(), nullptr);
    EXPECT_THAT(Errors(), ::testing::Contains("Service with type AdsTests.OtherFakeAdProvider is empty"));
}

TEST_F(AdvertisingManagerTest, TheStartUpQueueWithoutProvidersCompletes) {
    Settings({});
    InitializationQueue queue(Services::Container());
    bool completed = false;
    queue.AddService<AdvertisingManager>()
        .SetOnComplete(InitializationQueue::CompleteCallback([&completed] { completed = true; }))
        .Apply();
    // One frame is enough for the queue to register the manager and complete when there is no
    // provider to wait for.
    Frame();
    EXPECT_TRUE(completed);
    ASSERT_NE(Services::AdvertisingManager(), nullptr);
    Answers answers;
    // With no provider the request is answered during the call, so the caller is not left waiting.
    Services::AdvertisingManager()->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    EXPECT_EQ(answers.got, std::vector<std::string>{"NotAvailable"});
}

TEST_F(AdvertisingManagerTest, NoNetworkAnswersNoInternetBeforeAnyRule) {
    provider->video->record.ready = true;
    Start({provider});
    SetNetwork(Modules::Networking::NetworkStatus::NotReachable);
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    // This placement is not registered, so NoInternet here shows that the network is checked
    // before the placement is looked up.
    manager->TryShowAdByModule(AdModule::Interstitial, "NoSuchPlacement", answers.Record());
    EXPECT_EQ(answers.got, (std::vector<std::string>{"NoInternet", "NoInternet"}));
    // Zero reads although the video is ready: the refusal came before any provider was asked.
    EXPECT_EQ(provider->video->record.availabilityReads, 0);

    // Once its rule holds, the inactivity interstitial's answer, NoInternet too, zeroes the timer.
    provider->interstitial->record.ready = true;
    manager->UpdateInactivityTimer(61.0F);
    EXPECT_EQ(manager->InactivityTimer(), 0.0F);
    EXPECT_TRUE(provider->interstitial->record.calls.empty());
    // With no interstitial ready the rule does not hold and the timer goes on counting.
    SetNetwork(Modules::Networking::NetworkStatus::ReachableViaWiFi);
    provider->interstitial->record.ready = false;
    provider->interstitial->Invoke_OnAdExpire(0, "ad");
    manager->UpdateInactivityTimer(61.0F);
    EXPECT_EQ(manager->InactivityTimer(), 61.0F);
    // The reset clears the 61 seconds without an ad having been asked for.
    manager->ResetInactivityTimer();
    EXPECT_EQ(manager->InactivityTimer(), 0.0F);
}

TEST_F(AdvertisingManagerTest, TheInactivityInterstitialShowsAfterSixtySecondsWithoutATouch) {
    provider->interstitial->record.ready = true;
    Start({provider});
    manager->UpdateInactivityTimer(59.0F);
    // Without this reset the two steps would add up to 118 seconds and the ad would show too
    // early. With it the count is 59, then 59 + 1 = 60, and exactly 60 is enough.
    manager->ResetInactivityTimer();
    manager->UpdateInactivityTimer(59.0F);
    EXPECT_TRUE(provider->interstitial->record.calls.empty());
    manager->UpdateInactivityTimer(1.0F);
    EXPECT_EQ(provider->interstitial->record.calls, std::vector<std::string>{"ShowInterstitial(Inactivity)"});
    // No script is set for this module, so the test sends the show and hide reports itself to
    // bring the ad to its end.
    provider->interstitial->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "ad");
    provider->interstitial->Invoke_OnAdHide(AdActionResultType::Success, "", "ad");
    EXPECT_EQ(manager->InactivityTimer(), 0.0F);
    EXPECT_EQ(manager->InterstitialTimesShown(), 1);
}

// The banner: asked for after its load, hidden during a full-screen ad and back after it, also when the
// full-screen request is refused; a level change asks again, the personal-data deletion makes it unwanted.
TEST_F(AdvertisingManagerTest, TheBannerLivesBesideFullScreenAds) {
    provider->banner->record.ready = true;
    // The script makes the fake report a successful show as soon as it is asked; the empty second
    // value means no hide report follows.
    provider->banner->record.script = ShowScript{AdActionResultType::Success, std::nullopt};
    Start({provider});
    // The load report alone makes the manager ask for the banner; the test makes no banner request
    // of its own.
    provider->banner->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "b");
    EXPECT_TRUE(manager->Banners().IsShowing());
    EXPECT_EQ(provider->banner->record.calls, std::vector<std::string>{"ShowBanner(Default)"});

    // No video is ready: the request is refused and the banner stays up.
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    EXPECT_EQ(answers.got, std::vector<std::string>{"NotAvailable"});
    EXPECT_TRUE(manager->Banners().IsShowing());

    provider->video->record.ready = true;
    provider->video->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "v");
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    // The banner is already down once the video is requested, before the video reports its show.
    EXPECT_FALSE(manager->Banners().IsShowing());
    provider->video->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "v");
    provider->video->Invoke_OnAdHide(AdActionResultType::Success, "", "v");
    EXPECT_TRUE(manager->Banners().IsShowing());

    info->RaiseDeleted();
    EXPECT_FALSE(manager->Banners().IsShowing());
    EXPECT_FALSE(manager->IsNeedShowBanner());
    // The flag is cleared first, so that the personal-data rule holds again when the level change
    // makes the manager ask for the banner.
    info->deleted = false;
    info->RaiseLevel(2);
    EXPECT_TRUE(manager->Banners().IsShowing());
}

TEST_F(AdvertisingManagerTest, BannerRequestsAreAnsweredOnceAtTheBannersShowReport) {
    provider->banner->record.ready = true;
    Start({provider});
    Answers first;
    Answers second;
    manager->TryShowAdByModule(AdModule::Banner, "Default", first.Record());
    // The fake has no script, so the first show is still open here. The second request joins it
    // and waits for the same report instead of reaching the provider.
    manager->Banners().ShowBanner(second.Record());
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(provider->banner->record.calls.size(), 1U) << "one show under way";
    provider->banner->Invoke_OnAdShow(AdActionResultType::Error, 0, "no fill", "b");
    EXPECT_EQ(first.got, std::vector<std::string>{"Error"});
    EXPECT_EQ(second.got, std::vector<std::string>{"Error"});
    EXPECT_FALSE(manager->Banners().IsShowing());

    Answers third;
    // The failed show leaves nothing pending, so a new request goes to the provider again.
    manager->TryShowAdByModule(AdModule::Banner, "Default", third.Record());
    provider->banner->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "b");
    Answers fourth;
    manager->Banners().ShowBanner(fourth.Record());
    EXPECT_EQ(third.got, std::vector<std::string>{"Success"});
    EXPECT_EQ(fourth.got, std::vector<std::string>{"Success"}) << "already showing";
    // Two calls in total: the show that failed and the third request. The fourth was answered from
    // the showing state.
    EXPECT_EQ(provider->banner->record.calls.size(), 2U);
}

TEST_F(AdvertisingManagerTest, FullScreenAdsCannotBeHiddenFromOutsideAndTheCallerHearsSoOnce) {
    Start({provider});
    Answers answers;
    // The refusal arrives as an Error answer during the call, not as an exception, and no frame is
    // needed for it.
    EXPECT_NO_THROW(manager->TryHideAdByModule(AdModule::Interstitial, answers.Record()));
    EXPECT_NO_THROW(manager->TryHideAdByModule(AdModule::RewardedVideo, answers.Record()));
    EXPECT_EQ(answers.got, (std::vector<std::string>{"Error", "Error"}));
    EXPECT_THAT(Errors(), ::testing::Contains("HideRewardedVideo method for IRewardedVideo not implemented"));
}

TEST_F(AdvertisingManagerTest, ComingBackFromTheBackgroundAsksForTheBackgroundInterstitial) {
    provider->interstitial->record.ready = true;
    Start({provider});
    Modules::General::QxApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_TRUE(provider->interstitial->record.calls.empty()) << "going to the background asks for nothing";
    Modules::General::QxApplicationStateRegister::ApplicationChangedState(true);
    // The interstitial is checked after a frame has run, not straight after the state change.
    Frame();
    EXPECT_EQ(provider->interstitial->record.calls, std::vector<std::string>{"ShowInterstitial(Background)"});
}

TEST_F(AdvertisingManagerTest, ShowsAndHidesReachTheManagersListeners) {
    provider->video->record.ready = true;
    // The script plays the whole ad inside the request: it shows with Success and is then closed
    // with Skip.
    provider->video->record.script = ShowScript{AdActionResultType::Success, AdActionResultType::Skip};
    Start({provider});
    std::vector<std::string> heard;
    // Builds a handler that notes its label with the format and the result. Both handlers write to
    // one list, which also proves that the show is heard before the hide.
    const auto listener = [&heard](const char* what) {
        return IAdvertisingManager::AdEventHandler([&heard, what](AdModule module, AdActionResultType result) {
            heard.push_back(std::string(what) + " " + Runtime::EnumName(module) + " " + Runtime::EnumName(result));
        });
    };
    manager->AddOnAdShow(listener("show"));
    manager->AddOnAdHide(listener("hide"));
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    EXPECT_EQ(heard, (std::vector<std::string>{"show RewardedVideo Success", "hide RewardedVideo Skip"}));
    // The caller hears once, with the result of the hide, not the Success of the show.
    EXPECT_EQ(answers.got, std::vector<std::string>{"Skip"});
    // Sound is muted and unmuted once each, under the same key, so the manager releases just the
    // mute it took.
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"MuteAll(Modules.Advertising.AdvertisingManager)",
                                                      "UnmuteAll(Modules.Advertising.AdvertisingManager)"}));
}

} // namespace
} // namespace AdsTests
