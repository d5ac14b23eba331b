// The placement rules: which placement may show an ad, for each switch, time since the last close, level,
// block, inactivity and personal-data state; and the rewarded placements' offers by level.

#include "tests/monetization/ads/AdsFixture.h"

#include "runtime/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::General::Abstraction::AdActionResultType;
using Modules::General::Abstraction::AdvertisingPlacement;
using Modules::General::Abstraction::RewardedVideoShowingAdsState;

// Checks the placement rules by starting a manager with one provider that has everything ready,
// bending one or two conditions, and asking whether a placement is available. Most cases are rows
// of a table whose `arrange` step runs between the start and the question. ClosedSecondsAgo and
// Inactive build up the time-based conditions through real requests and reports, so they need a
// started manager. Later tests cover the game's own placements, missing values and the rewarded
// offers by level.
class AdvertisingPlacementRulesTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // With every format ready, a refusal in a test comes from a rule, unless the test takes
        // the readiness away itself.
        provider->AllReady();
    }
    // A full-screen ad of `module` closes `seconds` before the check.
    void ClosedSecondsAgo(AdModule module, double seconds) {
        Modules::Advertising::EventAdsImplementor& events = provider->FullScreen(module);
        // The interstitial uses the placement free of the delay and level limits, so this
        // preparing show is not refused by a limit that the row has already set.
        manager->TryShowAdByModule(
            module, module == AdModule::RewardedVideo ? "gallery" : "Default_WithoutTimeAndMinLevelLimit", nullptr);
        // The reports are sent by hand, show before hide, because the close is what starts the
        // delay. Time moves only afterwards, so exactly `seconds` lie between the close and the
        // check.
        events.Invoke_OnAdShow(AdActionResultType::Success, 0, "", "ad");
        events.Invoke_OnAdHide(AdActionResultType::Success, "", "ad");
        Pass(seconds);
    }
    // Seconds without a touch, gathered while no interstitial is ready (so the timer shows none meanwhile).
    void Inactive(float seconds) {
        provider->interstitial->record.ready = false;
        manager->UpdateInactivityTimer(seconds);
        // Readiness comes back after the seconds are counted. Nothing was shown in between, so the
        // timer still holds them when the rule is checked.
        provider->interstitial->record.ready = true;
        provider->interstitial->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "ad");
    }

    std::shared_ptr<FakeAdProvider> provider = std::make_shared<FakeAdProvider>("net");
};

// One row of the placement table: a condition and the answer expected under it.
struct RuleCase {
    const char* name;
    AdModule module;
    std::string placement;
    // Runs after the start and before the question. It takes the base fixture because the table's
    // own class is declared later, so rows that need the helpers cast down to it.
    std::function<void(AdvertisingPlacementRulesTest&, DefaultAdvertisingTestData&, FakePlayerInfo&)> arrange;
    bool available;
};

// Makes the protected helpers public, because the rows' lambdas are not members and could not call
// them otherwise. The casts in the rows hold because every row runs as an object of this class.
class PlacementTable : public AdvertisingPlacementRulesTest, public ::testing::WithParamInterface<RuleCase> {
public:
    using AdvertisingPlacementRulesTest::ClosedSecondsAgo;
    using AdvertisingPlacementRulesTest::Inactive;
    // Gives the same lambdas the manager. It dereferences the pointer, so it may be called only
    // after the start.
    AdvertisingManager& Manager() { return *manager; }
};

// GoogleTest finds this by argument lookup and prints the row's name in messages; without it the
// row would appear as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

using Data = DefaultAdvertisingTestData;
using Info = FakePlayerInfo;
using Test = PlacementTable;
// For rows that check the state right after the start, which pins down the default of each switch.
void Nothing(AdvertisingPlacementRulesTest&, Data&, Info&) {}

// The paired rows fix the edges. The delay includes its end, so 29.5 seconds after a close refuses
// and 30.0 allows. The level limits exclude theirs, so the level must be above the limit. A row
// that combines conditions shows which of them a placement ignores or which one wins.
const RuleCase kRules[] = {
    {"FirstBeforeResultOfTheRun", AdModule::Interstitial, "BeforeResult", Nothing, true},
    {"BeforeResultWithinTheDelay", AdModule::Interstitial, "BeforeResult",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 29.5); }, false},
    {"BeforeResultAtTheDelay", AdModule::Interstitial, "BeforeResult",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 30.0); }, true},
    {"ARewardedVideoRestartsTheDelay", AdModule::Interstitial, "BeforeResult",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).ClosedSecondsAgo(AdModule::RewardedVideo, 10.0); }, false},
    {"BeforeResultSwitchedOff", AdModule::Interstitial, "BeforeResult",
     [](auto&, Data& d, Info&) { d.SetIsNeedShowInterstitialBeforeResult(false); }, false},
    {"AfterResultOffByDefault", AdModule::Interstitial, "AfterResult", Nothing, false},
    {"AfterResultSwitchedOn", AdModule::Interstitial, "AfterResult",
     [](auto&, Data& d, Info&) { d.SetIsNeedShowInterstitialAfterResult(true); }, true},
    {"GalleryOpenOffByDefault", AdModule::Interstitial, "GalleryOpen", Nothing, false},
    {"GalleryCloseOffByDefault", AdModule::Interstitial, "GalleryClose", Nothing, false},
    {"SettingsOpenOffByDefault", AdModule::Interstitial, "SettingsOpen", Nothing, false},
    {"SettingsCloseSwitchedOn", AdModule::Interstitial, "SettingsClose",
     [](auto&, Data& d, Info&) { d.SetIsNeedShowSettingsCloseInterstitials(true); }, true},
    {"InGameRestartOffByDefault", AdModule::Interstitial, "InGameRestart", Nothing, false},
    {"BackgroundOnByDefault", AdModule::Interstitial, "Background", Nothing, true},
    {"LevelNotAboveTheInterstitialLimit", AdModule::Interstitial, "BeforeResult",
     [](auto&, Data& d, Info& i) {
         // Limit 2 with level 2 is refused: reaching the limit is not enough.
         d.SetMinLevelForInterstitialShowing(2);
         i.level = 2;
     },
     false},
    {"LevelAboveTheInterstitialLimit", AdModule::Interstitial, "BeforeResult",
     [](auto&, Data& d, Info& i) {
         // Level 3 is the first one above the limit of 2, so the same placement is allowed.
         d.SetMinLevelForInterstitialShowing(2);
         i.level = 3;
     },
     true},
    {"BlockedWhileTheRatePromptShows", AdModule::Interstitial, "BeforeResult",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).Manager().SetIsInterstitialShouldBeBlocked(true); }, false},
    {"PersonalDataDeleted", AdModule::Interstitial, "BeforeResult", [](auto&, Data&, Info& i) { i.deleted = true; },
     false},
    {"NineChestsIgnoresDelayAndLevel", AdModule::Interstitial, "9ChestInterstitial",
     [](auto& t, Data& d, Info&) {
         // The level limit is joined by a close just one second ago. The delay alone would refuse
         // BeforeResult, yet this placement stays available.
         d.SetMinLevelForInterstitialShowing(5);
         static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 1.0);
     },
     true},
    {"NineChestsRespectsTheBlock", AdModule::Interstitial, "9ChestInterstitial",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).Manager().SetIsInterstitialShouldBeBlocked(true); }, false},
    {"NineChestsSwitchedOff", AdModule::Interstitial, "9ChestInterstitial",
     [](auto&, Data& d, Info&) { d.SetIsNeedShow9ChestInterstitial(false); }, false},
    {"WithoutTimeAndLevelLimit", AdModule::Interstitial, "Default_WithoutTimeAndMinLevelLimit",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 1.0); }, true},
    {"InactivityWithoutInactivity", AdModule::Interstitial, "Inactivity", Nothing, false},
    {"InactivityAfterSixtySeconds", AdModule::Interstitial, "Inactivity",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).Inactive(60.0F); }, true},
    {"InactivityButWithinTheDelay", AdModule::Interstitial, "Inactivity",
     [](auto& t, Data&, Info&) {
         // 61 seconds without a touch satisfy the inactivity rule, but they do not lift the delay,
         // so the placement is refused.
         static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 5.0);
         static_cast<Test&>(t).Inactive(61.0F);
     },
     false},
    {"InactivitySwitchedOff", AdModule::Interstitial, "Inactivity",
     [](auto& t, Data& d, Info&) {
         // The 61 seconds are past the threshold, so the switch is what refuses.
         d.SetIsNeedShowInactivityInterstitial(false);
         static_cast<Test&>(t).Inactive(61.0F);
     },
     false},
    {"UnregisteredInterstitial", AdModule::Interstitial, "Shop", Nothing, false},
    {"DefaultInterstitial", AdModule::Interstitial, "Default", Nothing, true},
    {"AnyRewardedNameUsesTheDefaultRule", AdModule::RewardedVideo, "boss_extra_try", Nothing, true},
    {"RewardedIgnoresTheDelay", AdModule::RewardedVideo, "gallery",
     [](auto& t, Data&, Info&) { static_cast<Test&>(t).ClosedSecondsAgo(AdModule::Interstitial, 1.0); }, true},
    {"RewardedAfterPersonalDataDeletion", AdModule::RewardedVideo, "gallery",
     [](auto&, Data&, Info& i) { i.deleted = true; }, false},
    {"BannerAtLevelOne", AdModule::Banner, "Default", Nothing, true},
    {"BannerNotAboveItsLimit", AdModule::Banner, "Default",
     [](auto&, Data& d, Info& i) {
         // Banners have their own limit with the same strict comparison: level 3 is not above 3.
         d.SetMinLevelForBannerShowing(3);
         i.level = 3;
     },
     false},
    {"BannerAboveItsLimit", AdModule::Banner, "Default",
     [](auto&, Data& d, Info& i) {
         // Level 4 is above the limit of 3, so the banner is allowed.
         d.SetMinLevelForBannerShowing(3);
         i.level = 4;
     },
     true},
    {"BannerWhileAFullScreenAdShows", AdModule::Banner, "Default",
     [](auto& t, Data&, Info&) {
         // No hide report follows this request, so the full-screen ad is still open when the
         // banner's rule is checked.
         static_cast<Test&>(t).Manager().TryShowAdByModule(AdModule::RewardedVideo, "gallery", nullptr);
     },
     false},
    {"NoneIsNoFormat", AdModule::None, "Default", Nothing, false},
};

TEST_P(PlacementTable, AvailableWhenEveryRuleHolds) {
    const RuleCase& c = GetParam();
    Start({provider});
    // The data and the player info change after the start, so the rows also prove that the rules
    // read current values instead of those seen at the start.
    c.arrange(*this, *abData, *info);
    EXPECT_EQ(manager->IsAdModuleByPlacementAvailable(c.module, c.placement), c.available);
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacementTable, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingPlacementRulesTest, AnUnknownPlacementIsLoggedAndAProviderThatIsNotReadyRefuses) {
    Start({provider});
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Shop"));
    // The whole list is compared, so the unknown name must be logged exactly once.
    EXPECT_EQ(Infos(), std::vector<std::string>{"Can't find Interstitial placement for Shop"});
    // BeforeResult is allowed at the start of a run, so here the provider's missing readiness is
    // the one reason for the refusal.
    provider->interstitial->record.ready = false;
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
}

// The game's placements are added after the manager's own and get their own rule with the asked name; a name
// registered twice keeps the later rule, with a warning.
TEST_F(AdvertisingPlacementRulesTest, TheGamesPlacementsAreCalledWithTheirName) {
    std::vector<std::string> asked;
    // Makes a checker with a fixed answer that notes each name it is asked for, so a test sees
    // both the result and that the rule was really called.
    const auto rule = [&asked](bool answer) {
        return AdvertisingPlacement::AvailabilityChecker([&asked, answer](const std::string& name) {
            asked.push_back(name);
            return answer;
        });
    };
    // The second placement repeats a name that the manager registers itself.
    Start({provider}, {AdvertisingPlacement(AdModule::Interstitial, "Before9ChestInterstitial", rule(true)),
                       AdvertisingPlacement(AdModule::Interstitial, "BeforeResult", rule(false))});
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Before9ChestInterstitial"));
    // The manager's own rule would allow this first interstitial, so the refusal proves that the
    // game's rule replaced it.
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    EXPECT_EQ(asked, (std::vector<std::string>{"Before9ChestInterstitial", "BeforeResult"}));
    EXPECT_THAT(Warnings(), ::testing::Contains("Update Interstitial placement BeforeResult availability"));
}

TEST_F(AdvertisingPlacementRulesTest, RulesBeforeTheStartOrWithoutTheInGameValuesRefuseClearly) {
    manager = std::make_shared<AdvertisingManager>();
    // Before Initialize the question is answered with false and does not throw.
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    // Initialize gets the reward data but not the in-game values, so the next question fails with
    // an error that names what is missing.
    manager->Initialize({provider}, info, {rewards}, {});
    try {
        manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult");
        // Reached only if the call above returned normally, so a silent answer fails the test too.
        FAIL() << "no error";
    } catch (const Runtime::NotImplementedError& error) {
        EXPECT_EQ(error.Message(), "Empty value for inGameAdvertisingAbTestData.");
    }
}

// The offers expected for one rewarded placement.
struct OfferCase {
    const char* placement;
    // Entry 0 belongs to level 1, so the seven entries cover levels 1 to 7.
    std::vector<RewardedVideoShowingAdsState> byLevel;
    // The same reward is expected at every level, even where the state is None.
    float reward;
};

TEST_F(AdvertisingPlacementRulesTest, RewardedOffersByLevelFromTheGamesAndTheDefaultSettings) {
    using S = RewardedVideoShowingAdsState;
    // The manager's default settings are entered under a name of their own, so the "partial" row
    // can be compared with them: both expect a reward of 50.
    const FakeRewardData::Settings defaults =
        Modules::Advertising::AdsRewardedVideoPlacementsController::DefaultRewardSettings();
    rewards->settings.Insert("defaults", defaults);
    // Remote settings that left out the lists and the reward read as the defaults' own.
    rewards->settings.Insert("partial",
                             FakeRewardData::Settings{std::vector<std::int32_t>{2}, std::nullopt, std::nullopt});
    Start({provider});
    const OfferCase cases[] = {
        {"single_chest", {S::None, S::FreeReward, S::None, S::Rewarded, S::None, S::FreeReward, S::None}, 0.0F},
        {"boss_extra_try",
         {S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded},
         1.0F},
        {"result_tickets",
         {S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded, S::Rewarded},
         75.0F},
        {"defaults", {S::None, S::FreeReward, S::None, S::Rewarded, S::Rewarded, S::None, S::Rewarded}, 50.0F},
        {"partial", {S::FreeReward, S::Rewarded, S::None, S::Rewarded, S::None, S::Rewarded, S::None}, 50.0F},
    };
    for (const OfferCase& c : cases) {
        for (int level = 1; level <= 7; ++level) {
            // The level is changed without raising an event, so each offer must be worked out from
            // the level at the time of the call.
            info->level = level;
            const auto offer = manager->GetPlacementSettings(c.placement);
            // Levels count from 1 and the list from 0. For single_chest, level 4 reads entry 3,
            // which is Rewarded.
            EXPECT_EQ(offer.showAdsState, c.byLevel[static_cast<std::size_t>(level - 1)])
                << c.placement << " at level " << level;
            EXPECT_EQ(offer.reward, c.reward) << c.placement;
        }
    }
}

TEST_F(AdvertisingPlacementRulesTest, RewardedOffersRefuseUnknownPlacementsAndLevelsBelowOne) {
    Start({provider});
    // Returns the error's text, or "no error" if the call succeeds, so a missing refusal shows up
    // as a plain mismatch. Other exception types are not caught and fail the test.
    const auto message = [this](const std::string& placement) {
        try {
            manager->GetPlacementSettings(placement);
        } catch (const Runtime::InvalidOperationError& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    // This name may show a rewarded video under the default rule, but it has no offer settings, so
    // asking for its offer is an error.
    EXPECT_EQ(message("gallery"), "Placement gallery is not valid");
    // Zero is the nearest level below the valid range and -3 lies further out; both must give the
    // same error.
    info->level = 0;
    EXPECT_EQ(message("single_chest"), "Not valid level for single_chest");
    info->level = -3;
    EXPECT_EQ(message("single_chest"), "Not valid level for single_chest");
}

} // namespace
} // namespace AdsTests
