// The rewarded-video offer button against the advertising manager and its scripted provider: each answer a
// click can get (a granted reward, a video closed early, a failed show, no video ready, no network) with the look
// it leaves; the countdown while waiting and the video that starts by itself once one is ready; a click while
// waiting that keeps the countdown; the skip button's delay; the stop; and answers that come too early or too late.

#include "tests/game/ui/buttons/OfferFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace OfferTests {
namespace {

using AdsTests::ShowScript;
using Strings = std::vector<std::string>;

// One offer goes through the five answers in turn. A missing or failed video leaves it waiting,
// while a granted, cancelled or offline click leaves it ready for the next one.
TEST_F(OfferTest, EachAnswerToAClickLeavesTheOfferReadyOrWaitingWithItsLook) {
    struct Case {
        const char* name;
        NetworkStatus network;
        bool ready;
        // The first result answers the show and the second the closing of the video, so {Success,
        // Skip} ends as "Skip". Without a second result nothing is reported on closing.
        std::optional<ShowScript> script;
        const char* answer;
        bool waiting;
        Strings popups;
    };
    // The offline case has a ready video that would succeed, so "NoInternet" can come from nothing
    // but the network check, made before the provider is asked.
    const Case cases[] = {
        {"granted",
         NetworkStatus::ReachableViaWiFi,
         true,
         ShowScript{AdActionResultType::Success, AdActionResultType::Success},
         "Success",
         false,
         {}},
        {"cancelled",
         NetworkStatus::ReachableViaWiFi,
         true,
         ShowScript{AdActionResultType::Success, AdActionResultType::Skip},
         "Skip",
         false,
         {}},
        {"failed",
         NetworkStatus::ReachableViaWwan,
         true,
         ShowScript{AdActionResultType::Error, std::nullopt},
         "Error",
         true,
         {}},
        {"not ready", NetworkStatus::ReachableViaWiFi, false, std::nullopt, "NotAvailable", true, {}},
        {"no network",
         NetworkStatus::NotReachable,
         true,
         ShowScript{AdActionResultType::Success, AdActionResultType::Success},
         "NoInternet",
         false,
         {"NoInternet"}},
    };
    RegisterManager();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Puts the offer back to its ready look. Without it, the case after "failed" would begin
        // with an offer that is already waiting.
        offer->Initialize("result_tickets");
        answers.clear();
        popups.clear();
        SetNetwork(test.network);
        Video(test.ready, test.script);
        provider->video->record.calls.clear();

        Click();
        EXPECT_EQ(answers, Strings{test.answer});
        EXPECT_EQ(offer->IsTimerStarted(), test.waiting);
        EXPECT_EQ(video->activeSelf(), !test.waiting);
        EXPECT_EQ(loader->activeSelf(), test.waiting);
        // No frame has run since the click, so even a waiting offer still shows its first number.
        EXPECT_EQ(Countdown(), "9");
        const bool asked = test.network != NetworkStatus::NotReachable && test.ready;
        EXPECT_EQ(provider->video->record.calls, asked ? Strings{"ShowVideo(result_tickets)"} : Strings{});
        // The pop-up is announced by the time a frame has run, not necessarily within the click.
        Frame();
        EXPECT_EQ(popups, test.popups);
    }
}

TEST_F(OfferTest, WaitingCountsDownThenHidesTheLabelAndAVideoThatBecomesReadyStartsByItself) {
    RegisterManager();
    Video(false);
    Click();
    ASSERT_EQ(answers, Strings{"NotAvailable"});
    Strings seen{Countdown()};
    double waited = 0.0;
    // The times are seconds since the click, and each run covers the difference to the one before.
    // The label shows 9 minus the whole seconds waited: 8 at 1.1, 7 at 2.5 and 0 at 9.5. From ten
    // seconds on it is hidden.
    for (const double at : {0.9, 1.1, 2.5, 9.5, 10.1, 14.0}) {
        Run(at - waited);
        waited = at;
        seen.push_back(Countdown());
    }
    EXPECT_EQ(seen, (Strings{"9", "9", "8", "7", "0", "-", "-"}));
    EXPECT_TRUE(offer->IsTimerStarted()) << "the waiting goes on after the label is gone";
    EXPECT_EQ(Shows(), 0U);

    Video(true, ShowScript{AdActionResultType::Success, AdActionResultType::Success});
    // One frame is enough, because a waiting offer asks for a video again every frame.
    Frame();
    EXPECT_EQ(provider->video->record.calls, Strings{"ShowVideo(result_tickets)"}) << "no second click needed";
    EXPECT_EQ(answers, (Strings{"NotAvailable", "Success"}));
    EXPECT_FALSE(offer->IsTimerStarted());
    EXPECT_TRUE(video->activeSelf());
    EXPECT_FALSE(loader->activeSelf());
    EXPECT_EQ(Countdown(), "9") << "the reset shows the counter again, at its start";
}

TEST_F(OfferTest, AClickWhileWaitingKeepsTheCountdownAndAFailedShowGoesBackToWaitingAndRetries) {
    RegisterManager();
    Video(false);
    Click();
    // After 4.2 seconds four whole ones have passed, and 9 - 4 is 5.
    Run(4.2);
    EXPECT_EQ(Countdown(), "5");
    // The click is answered again, but the time already waited stays. A restart would put the
    // label back to 9.
    Click();
    EXPECT_EQ(answers, (Strings{"NotAvailable", "NotAvailable"}));
    EXPECT_EQ(Countdown(), "5") << "the countdown is not restarted";
    // This brings the waiting to 4.95 seconds, just short of the next change; the 0.1 after it
    // passes 5 seconds.
    Run(0.75);
    EXPECT_EQ(Countdown(), "5");
    Run(0.1);
    EXPECT_EQ(Countdown(), "4") << "the next change comes at 5 seconds of waiting";

    // A failed show returns the offer to waiting with the time it had; the retry then shows the next video.
    offer->Initialize("result_tickets");
    Video(true, ShowScript{AdActionResultType::Error, std::nullopt});
    Click();
    EXPECT_TRUE(offer->IsTimerStarted());
    // The script is swapped between the failed show and the next frame, so the retry meets the
    // successful one. Shows() is then 2, as the clicks made without a ready video never reached
    // the provider.
    Video(true, ShowScript{AdActionResultType::Success, AdActionResultType::Success});
    Frame();
    EXPECT_EQ(Shows(), 2U);
    EXPECT_EQ(answers.back(), "Success");
    EXPECT_FALSE(offer->IsTimerStarted());
}

TEST_F(OfferTest, TheSkipButtonAppearsAfterItsDelayAndOnlyThenTakesAClickWhichResetsTheOffer) {
    RegisterManager();
    skip->showDelay = 2.0F;
    // The offer has been active since SetUp with the old delay. Switching it off and on starts the
    // delay afresh with the new value.
    offer->gameObject()->SetActive(false);
    offer->gameObject()->SetActive(true);
    Video(false);
    Click();
    ASSERT_TRUE(offer->IsTimerStarted());

    // The three runs end at 1.9, 2.1 and 2.2 seconds: before the 2 second delay is over, during
    // the fade, and after it.
    Run(1.9);
    EXPECT_EQ(skipGroup->alpha, 0.0F);
    EXPECT_FALSE(skipGroup->interactable);
    Run(0.2);
    EXPECT_GT(skipGroup->alpha, 0.0F);
    EXPECT_LT(skipGroup->alpha, 1.0F);
    EXPECT_FALSE(skipGroup->interactable) << "not armed while it fades in";
    Run(0.1);
    EXPECT_EQ(skipGroup->alpha, 1.0F);
    EXPECT_TRUE(skipGroup->interactable);

    skipClick->onClick.Invoke(skipClick);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(offer->IsTimerStarted());
    EXPECT_TRUE(video->activeSelf());

    offer->Behaviour::SetEnabled(false);
    EXPECT_EQ(skipGroup->alpha, 0.0F) << "disabling the offer hides the skip at once";
    EXPECT_FALSE(skipGroup->interactable);
    // The event is raised directly, so the non-interactable group cannot be what stops it. The
    // unchanged count shows that the offer has let go of the skip button.
    skipClick->onClick.Invoke(skipClick);
    EXPECT_EQ(skips, 1) << "a disabled offer no longer hears its skip";
}

TEST_F(OfferTest, StopEndsTheWaitingButLeavesTheLookAndTheVideoIsNoLongerAskedFor) {
    RegisterManager();
    Video(false);
    Click();
    offer->StopRewardRequest();
    // A ready video would start on the next frame if the offer were still waiting, so a whole
    // second without a show proves that it has stopped.
    Video(true, ShowScript{AdActionResultType::Success, AdActionResultType::Success});
    Run(1.0);
    EXPECT_EQ(Shows(), 0U);
    EXPECT_FALSE(video->activeSelf()) << "the look stays until the next reset";
    EXPECT_TRUE(loader->activeSelf());
    EXPECT_EQ(offer->Placement(), "result_tickets");
}

TEST_F(OfferTest, BeforeTheManagerRegistersAClickDoesNothingAndAnAnswerAfterTheButtonIsGoneIsDropped) {
    // The video is ready and would succeed, which leaves the unregistered manager as the one
    // reason for the click to do nothing.
    Video(true, ShowScript{AdActionResultType::Success, AdActionResultType::Success});
    Click();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Shows(), 0U);

    RegisterManager();
    // With no closing result in the script, the show stays open and its answer is still due when
    // the offer is destroyed.
    Video(true, ShowScript{AdActionResultType::Success, std::nullopt});
    Click();
    EXPECT_TRUE(answers.empty()) << "the video shows; its answer comes when it closes";
    Engine::Object::DestroyImmediate(offer->gameObject());
    // Closes the video by hand. The manager still receives the event, but it must neither reach
    // the destroyed offer nor add an answer.
    provider->video->Invoke_OnAdHide(AdActionResultType::Success, "", "ad-1");
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace OfferTests
