/*
 * The rewarded-video record is followed from its settings to what a player is offered at a level.
 * GetRewardsSettings turns the record into an ordered map from placement name to setting, and
 * AdsRewardedVideoPlacementsController uses the record to answer with a state and a reward for a
 * placement and level. The map is kept from its first use, so a Fill has to come before the first
 * controller or GetRewardsSettings call to have an effect.
 */
#include "game/services/abtest/RewardedVideoAbTestData.h"

#include "engine/json/JsonReader.h"
#include "engine/json/JsonSerializer.h"
#include "game/services/abtest/RewardSettingsFactory.h"
#include "monetization/abtest/AbTestDataEntry.h"
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Gx::Services::AbTest::RewardedVideoAbTestData;
using Gx::Services::AbTest::RewardSettingsFactory;
using Modules::Advertising::AdsRewardedVideoPlacementsController;
using State = Modules::General::Abstraction::RewardedVideoShowingAdsState;

class RewardedVideoAbTestDataTest : public Framework::Testing::FrameworkTest {
protected:
    // Fills the record the way the A/B-test service does.
    void Fill(const std::string& json) {
        const auto entry = ::AbTest::AbTestDataEntry::Of(record);
        entry.fill(*record, Engine::Json::JsonReader::Parse(json), Engine::Json::JsonSerializer());
    }
    // Collects the states of levels 1 to the given count, since levels are counted from 1.
    // Building the controller reads the record, so remote values must be filled in before this
    // call.
    std::vector<State> States(const std::string& placement, int levels) {
        const AdsRewardedVideoPlacementsController controller(*record);
        std::vector<State> states;
        for (int level = 1; level <= levels; ++level) {
            states.push_back(controller.GetPlacementSettings(placement, level).showAdsState);
        }
        return states;
    }
    std::shared_ptr<RewardedVideoAbTestData> record = std::make_shared<RewardedVideoAbTestData>();
};

TEST_F(RewardedVideoAbTestDataTest, TheDefaultsGiveEachPlacementItsOffersAndRewardInTheRecordsOrder) {
    const auto settings = record->GetRewardsSettings();
    std::vector<std::string> names;
    for (const auto& [name, value] : settings) {
        names.push_back(name);
        // With an empty main list the loop applies from level 1 on.
        EXPECT_EQ(value.rewardedMain, std::vector<std::int32_t>{}) << name;
    }
    // Comparing a vector checks the order of the placements as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"boss_extra_try", "result_tickets", "result_stars", "single_chest"}));

    const AdsRewardedVideoPlacementsController controller(*record);
    struct Case {
        const char* placement;
        float reward;
    };
    for (const Case& c : {Case{"boss_extra_try", 1.0F}, Case{"result_tickets", 75.0F}, Case{"result_stars", 0.0F}}) {
        EXPECT_EQ(States(c.placement, 3), (std::vector<State>{State::Rewarded, State::Rewarded, State::Rewarded}))
            << c.placement;
        EXPECT_FLOAT_EQ(controller.GetPlacementSettings(c.placement, 7).reward, c.reward) << c.placement;
    }
    // The pattern is four levels long: level 5 shows None again, as level 1 does.
    EXPECT_EQ(States("single_chest", 5),
              (std::vector<State>{State::None, State::FreeReward, State::None, State::Rewarded, State::None}));
    EXPECT_EQ(RewardSettingsFactory::CreateFixed(State::FreeReward).rewardedLoop, std::vector<std::int32_t>{2});
}

TEST_F(RewardedVideoAbTestDataTest, ARemoteSettingReplacesItsPlacementAndTheMapIsKeptFromTheFirstCall) {
    Fill(R"({"singleChestSettings":{"rewardedMain":[2],"rewardedLoop":[0,2,0,1],"rewardValue":0},)"
         R"("rewardTicketsRewardSetting":{"rewardedMain":[],"rewardedLoop":[1],"rewardValue":120}})");
    // The main list is used up first and then the loop repeats: level 1 takes the 2 (FreeReward),
    // level 2 the loop's 0 (None) and level 3 its 2 (FreeReward).
    EXPECT_EQ(States("single_chest", 3), (std::vector<State>{State::FreeReward, State::None, State::FreeReward}));
    EXPECT_FLOAT_EQ(AdsRewardedVideoPlacementsController(*record).GetPlacementSettings("result_tickets", 1).reward,
                    120.0F);

    // The advertising manager reads the map once the record is filled; a later fill does not change it.
    Fill(R"({"rewardTicketsRewardSetting":{"rewardedMain":[],"rewardedLoop":[1],"rewardValue":5}})");
    const auto kept = record->GetRewardsSettings();
    const auto* tickets = kept.Find("result_tickets");
    ASSERT_NE(tickets, nullptr);
    // An absent reward would read as -1 and fail the comparison. The value is still 120, not the 5
    // filled in afterwards.
    EXPECT_FLOAT_EQ(tickets->rewardValue.value_or(-1.0F), 120.0F);
}

} // namespace
