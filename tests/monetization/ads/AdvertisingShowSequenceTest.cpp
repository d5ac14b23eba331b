// What the caller of a full-screen show hears, and what the manager's state is, for every sequence of
// provider reports a real network produces: normal, Error on show, lost reports, duplicates, late answers and
// requests that overlap.

#include "tests/monetization/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::General::Abstraction::AdActionResultType;
using R = AdActionResultType;

struct Step {
    enum Kind { Show, Hide, Pass, Request } kind;
    R result = R::Success;
    double seconds = 0.0;
};
Step ShowReport(R result) {
    return Step{Step::Show, result};
}
Step HideReport(R result) {
    return Step{Step::Hide, result};
}
Step PassSeconds(double seconds) {
    return Step{Step::Pass, R::Success, seconds};
}
// A second request for the same format, whose answers are recorded apart.
Step SecondRequest() {
    return Step{Step::Request};
}

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> answers;
    std::vector<std::string> secondAnswers;
    bool showingAfter;
    bool mutedAfter;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class AdvertisingShowSequenceTest : public AdsTest,
                                    public ::testing::WithParamInterface<std::tuple<AdModule, SequenceCase>> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        provider->AllReady();
        provider->banner->record.script = ShowScript{R::Success, std::nullopt};
        Start({provider});
        // A banner is up before the full-screen ad: its successful load makes the manager ask for one.
        provider->banner->Invoke_OnAdRespond(0, R::Success, "", "banner-1");
        ASSERT_TRUE(manager->Banners().IsShowing());
    }

    std::shared_ptr<FakeAdProvider> provider = std::make_shared<FakeAdProvider>("net");
};

TEST_P(AdvertisingShowSequenceTest, EachRequestIsAnsweredOnceAndTheStateIsReleased) {
    const auto& [module, c] = GetParam();
    Modules::Advertising::EventAdsImplementor& fullScreen = provider->FullScreen(module);
    const std::string placement = module == AdModule::RewardedVideo ? "boss_extra_try" : "BeforeResult";
    Answers first;
    Answers second;
    manager->TryShowAdByModule(module, placement, first.Record());
    EXPECT_TRUE(manager->IsFullScreenAdShowing()) << "a requested ad counts as showing";
    EXPECT_FALSE(manager->Banners().IsShowing()) << "the banner goes down for a full-screen ad";

    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::Show:
            fullScreen.Invoke_OnAdShow(step.result, 0, step.result == R::Error ? "no fill" : "", "ad-1");
            break;
        case Step::Hide:
            fullScreen.Invoke_OnAdHide(step.result, "", "ad-1");
            break;
        case Step::Pass:
            Pass(step.seconds);
            break;
        case Step::Request:
            manager->TryShowAdByModule(module, placement, second.Record());
            break;
        }
    }

    EXPECT_EQ(first.got, c.answers);
    EXPECT_EQ(second.got, c.secondAnswers);
    EXPECT_EQ(manager->IsFullScreenAdShowing(), c.showingAfter);
    EXPECT_EQ(sound->Muted(), c.mutedAfter) << ::testing::PrintToString(sound->calls);
    // Mute and unmute pair up: never two mutes in a row.
    for (std::size_t i = 1; i < sound->calls.size(); ++i) {
        EXPECT_NE(sound->calls[i], sound->calls[i - 1]);
    }
    // Once the full-screen ad is over the wanted banner is back.
    EXPECT_EQ(manager->Banners().IsShowing(), !c.showingAfter);
}

const SequenceCase kSequences[] = {
    {"ShownThenHidden", {ShowReport(R::Success), HideReport(R::Success)}, {"Success"}, {}, false, false},
    {"ShownThenSkipped", {ShowReport(R::Success), HideReport(R::Skip)}, {"Skip"}, {}, false, false},
    {"ErrorOnShow", {ShowReport(R::Error)}, {"Error"}, {}, false, false},
    {"ErrorOnShowThenAStrayHide", {ShowReport(R::Error), HideReport(R::Success)}, {"Error"}, {}, false, false},
    {"DuplicateHide",
     {ShowReport(R::Success), HideReport(R::Success), HideReport(R::Success)},
     {"Success"},
     {},
     false,
     false},
    {"SkipShowWaitsForTheHide", {ShowReport(R::Skip), HideReport(R::Skip)}, {"Skip"}, {}, false, false},
    {"ShownAndNotYetHidden", {ShowReport(R::Success), PassSeconds(170.0)}, {}, {}, true, true},
    {"ShownButNeverHidden", {ShowReport(R::Success), PassSeconds(181.0)}, {"Error"}, {}, false, false},
    {"NeverShown", {PassSeconds(16.0)}, {"Error"}, {}, false, false},
    {"LateHideAfterTheTimeOut",
     {ShowReport(R::Success), PassSeconds(181.0), HideReport(R::Success)},
     {"Error"},
     {},
     false,
     false},
    {"LateShowAfterTheTimeOutIsHeldUntilItsHide",
     {PassSeconds(16.0), ShowReport(R::Success), HideReport(R::Success)},
     {"Error"},
     {},
     false,
     false},
    {"SecondRequestBeforeTheFirstShow",
     {SecondRequest(), ShowReport(R::Success), HideReport(R::Success)},
     {"Success"},
     {"NotAvailable"},
     false,
     false},
    {"SecondRequestWhileShowing",
     {ShowReport(R::Success), SecondRequest(), HideReport(R::Success)},
     {"Success"},
     {"NotAvailable"},
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Sequences, AdvertisingShowSequenceTest,
                         ::testing::Combine(::testing::Values(AdModule::RewardedVideo, AdModule::Interstitial),
                                            ::testing::ValuesIn(kSequences)),
                         [](const auto& info) {
                             return Runtime::EnumName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A background gap counts at most a second against the time-outs: a player back from the store finds the ad's
// late hide answered, not cut short by the time the game stood still.
TEST_F(AdsTest, TimeInTheBackgroundDoesNotCountAgainstTheHideTimeOut) {
    auto provider = std::make_shared<FakeAdProvider>("net");
    provider->video->record.ready = true;
    Start({provider});
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "boss_extra_try", answers.Record());
    provider->video->Invoke_OnAdShow(R::Success, 0, "", "ad-1");
    monotonic += 3600.0;
    manager->ResetInactivityTimer();
    EXPECT_TRUE(manager->IsFullScreenAdShowing());
    provider->video->Invoke_OnAdHide(R::Success, "", "ad-1");
    EXPECT_EQ(answers.got, std::vector<std::string>{"Success"});
}

// A module that throws inside its show passes the failure to the caller and leaves nothing waiting.
TEST_F(AdsTest, AShowThatThrowsLeavesTheFormatFree) {
    auto provider = std::make_shared<FakeAdProvider>("net");
    provider->video->record.ready = true;
    Start({provider});
    provider->video->throwOnShow = true;
    Answers answers;
    EXPECT_THROW(manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record()),
                 Runtime::InvalidOperationError);
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    provider->video->throwOnShow = false;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    EXPECT_EQ(provider->video->record.calls.size(), 2U);
    EXPECT_TRUE(answers.got.empty());
}

} // namespace
} // namespace AdsTests
