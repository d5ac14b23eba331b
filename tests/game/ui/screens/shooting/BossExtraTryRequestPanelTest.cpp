// The boss level's extra-try offer over the advertising room's scripted provider: which button the placement's
// show state offers, and what each of the three ways out answers the game.

#include "game/ui/screens/shooting/BossExtraTryRequestPanel.h"

#include "game/services/ServicesHub.h"
#include "tests/game/ui/buttons/OfferFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using AdsTests::ShowScript;
using Brindle::Gui::BossExtraTryRequestPanel;
using Brindle::Services::Events::BossExtraTryResult;
using Brindle::Services::Events::BossExtraTryStatus;
using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::RewardedVideoShowingAdsState;

// Sets the panel up with an ads button, a free button and a canvas group, raises the boss level's
// request for an extra try and gathers the answers sent back. A request travels from Offer through
// the hub's boss events to the panel, which asks the advertising manager for the placement's state
// and fades in. A button then sends ExtraTryResponse, which Heard stores. Offer builds a new
// manager for each request, so the state under test has to be chosen before the request goes out.
class BossExtraTryRequestPanelTest : public OfferTests::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        // The holder carries the listening component and stays active once set up; the Panel
        // object below it is what is shown and hidden.
        Engine::GameObject* holder = Make("BossExtraTryPanel", nullptr, false);
        Engine::GameObject* panelObject = Make("Panel", holder);
        group = panelObject->AddComponent<Engine::CanvasGroup>();
        offer->transform()->SetParent(panelObject->transform(), false);
        free = Make("Free", panelObject)->AddComponent<Engine::Button>();
        panel = holder->AddComponent<BossExtraTryRequestPanel>();
        panel->canvasGroup = group;
        panel->adsButton = offer;
        panel->freeButton = free;
        holder->SetActive(true);
        Bosses().ExtraTryResponse.Add(Brindle::Services::Events::GameEvent<const BossExtraTryResult&>::Handler(
            this, &BossExtraTryRequestPanelTest::Heard));
    }
    void TearDown() override {
        // The hub outlives the test, so a handler left in place would call into a destroyed
        // fixture. Removal needs the same object and method that were added.
        Bosses().ExtraTryResponse.Remove(Brindle::Services::Events::GameEvent<const BossExtraTryResult&>::Handler(
            this, &BossExtraTryRequestPanelTest::Heard));
        OfferTest::TearDown();
    }
    static Brindle::Services::Events::BossEvents& Bosses() {
        return Gx::Services::ServicesHub::Instance().GameEventService()->GetBossEvents();
    }
    void Heard(const BossExtraTryResult& result) { heard.push_back(result); }
    // The placement's show state for every level (the manager reads its settings when made), then the offer.
    void Offer(RewardedVideoShowingAdsState state) {
        rewards->settings["boss_extra_try"].rewardedLoop = std::vector<std::int32_t>{static_cast<std::int32_t>(state)};
        Modules::General::Services::ResetForTests();
        manager = std::make_shared<Modules::Advertising::AdvertisingManager>();
        manager->Initialize({provider}, info, {abData, rewards}, {});
        // The panel picks its button while it handles the request, so the new manager must be
        // registered before RequestExtraTry.
        RegisterManager();
        Bosses().RequestExtraTry();
    }
    // Looks at the panel object and not at the holder, which is active even when nothing is
    // offered.
    bool Shown() const { return group->gameObject()->activeSelf(); }

    Engine::CanvasGroup* group = nullptr;
    Engine::Button* free = nullptr;
    BossExtraTryRequestPanel* panel = nullptr;
    // The answers in the order they came. The tests clear it before each offer whose answers they
    // count.
    std::vector<BossExtraTryResult> heard;
};

TEST_F(BossExtraTryRequestPanelTest, ThePlacementsShowStatePicksTheButtonAndThePanelFadesIn) {
    RegisterManager();
    EXPECT_FALSE(Shown()) << "hidden until the boss level asks";
    EXPECT_EQ(offer->Placement(), "boss_extra_try");
    struct Case {
        RewardedVideoShowingAdsState state;
        bool ads;
    };
    // The panel is not closed between the cases: the second and third offers arrive while it is
    // fully visible and still have to start again from alpha 0. The free button stands in whenever
    // the state is not Rewarded, None included.
    for (const Case test :
         {Case{RewardedVideoShowingAdsState::Rewarded, true}, Case{RewardedVideoShowingAdsState::FreeReward, false},
          Case{RewardedVideoShowingAdsState::None, false}}) {
        SCOPED_TRACE(Runtime::EnumName(test.state));
        Offer(test.state);
        EXPECT_TRUE(Shown());
        EXPECT_FLOAT_EQ(group->alpha, 0.0F);
        EXPECT_EQ(offer->gameObject()->activeSelf(), test.ads);
        EXPECT_EQ(free->gameObject()->activeSelf(), !test.ads);
        Run(0.55);
        EXPECT_NEAR(group->alpha, 1.0F, 1e-4F);
    }
    EXPECT_TRUE(heard.empty()) << "an offer alone answers nothing";
}

TEST_F(BossExtraTryRequestPanelTest, EachWayOutAnswersOnceAndAFailedVideoLeavesTheOfferOpen) {
    RegisterManager();
    // The way out follows from the fields: a video means the ads button, otherwise skipButton
    // means the skip button, and with neither the free button is clicked.
    struct Case {
        const char* name;
        RewardedVideoShowingAdsState state;
        std::optional<ShowScript> video; // the ads button is clicked with this video; none: another button
        bool skipButton;
        std::optional<BossExtraTryResult> answer;
    };
    // The second result of a ShowScript decides the answer: Success gives Approved with the
    // Rewarded state, Skip gives Skipped with None. The placement's name goes along with the
    // watched video alone; the free try is approved without one.
    const Case cases[] = {
        {"watched", RewardedVideoShowingAdsState::Rewarded,
         ShowScript{AdActionResultType::Success, AdActionResultType::Success}, false,
         BossExtraTryResult{RewardedVideoShowingAdsState::Rewarded, BossExtraTryStatus::Approved, "boss_extra_try"}},
        {"closed early", RewardedVideoShowingAdsState::Rewarded,
         ShowScript{AdActionResultType::Success, AdActionResultType::Skip}, false,
         BossExtraTryResult{RewardedVideoShowingAdsState::None, BossExtraTryStatus::Skipped, std::nullopt}},
        {"skip button", RewardedVideoShowingAdsState::Rewarded, std::nullopt, true,
         BossExtraTryResult{RewardedVideoShowingAdsState::None, BossExtraTryStatus::Skipped, std::nullopt}},
        {"free", RewardedVideoShowingAdsState::FreeReward, std::nullopt, false,
         BossExtraTryResult{RewardedVideoShowingAdsState::FreeReward, BossExtraTryStatus::Approved, std::nullopt}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        heard.clear();
        // The case before left both buttons disabled, so each new request has to arm them again or
        // the click below would go unanswered.
        Offer(test.state);
        Run(0.55);
        if (test.video) {
            Video(true, test.video);
            Click();
        } else if (test.skipButton) {
            skipClick->onClick.Invoke(skipClick);
        } else {
            free->onClick.Invoke(free);
        }
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].RewardedState, test.answer->RewardedState);
        EXPECT_EQ(heard[0].ExtraTryStatus, test.answer->ExtraTryStatus);
        EXPECT_EQ(heard[0].AdPlacement, test.answer->AdPlacement);
        EXPECT_FALSE(offer->rewardButton->enabled()) << "both buttons are switched off";
        EXPECT_FALSE(free->enabled());
        // Invoked directly, the event does not depend on the button being enabled, so the panel
        // itself has to refuse a second answer.
        free->onClick.Invoke(free);
        EXPECT_EQ(heard.size(), 1U) << "a click while the panel fades out is no second answer";
        // The panel is still there after 0.3 s and gone after 0.6 s, so the fade out ends
        // somewhere between the two.
        Run(0.3);
        EXPECT_TRUE(Shown()) << "still fading out";
        Run(0.3);
        EXPECT_FALSE(Shown());
    }

    heard.clear();
    Offer(RewardedVideoShowingAdsState::Rewarded);
    // With no video ready the click must not use up the offer: an answer here would end the
    // player's chance before anything was shown.
    Video(false);
    Click();
    EXPECT_TRUE(heard.empty()) << "no video to show: no answer";
    EXPECT_TRUE(offer->IsTimerStarted()) << "the button waits for one, its countdown running";
    EXPECT_TRUE(Shown());
}

} // namespace
