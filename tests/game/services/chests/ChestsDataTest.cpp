// The chests' data: its check names each prize that cannot be paid out, and the prize lists load in order, keep a
// gap where a path holds nothing and refuse a record that is no prize.

#include "game/services/chests/ChestsData.h"
#include "engine/assets/Resources.h"
#include "game/services/assets/LobbyItemAssetData.h"
#include "game/services/chests/CannonChestItem.h"
#include "game/services/chests/GrindebleChestItem.h"
#include "game/services/chests/TicketsChestItem.h"
#include "runtime/Errors.h"
#include "tests/game/services/DataAssetChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DataAssetChecksTests::DataAssetChecksTest;
using DataAssetChecksTests::ExpectFaultsNamed;
using namespace Brindle::Data;
using Brindle::Grinding::GrindableType;
using Brindle::Upgrade::CannonSkinType;

// Prizes in memory under "Test/Prizes/": tickets of 10 .. 80, a cannon, a grindable, a prize of nothing and a
// record that is no prize.
std::shared_ptr<Chests::ChestsData> SoundChestsData() {
    // Fills eight paths, Tickets_10 to Tickets_80, each naming a prize of its own amount. Eight
    // different common prizes is what the check asks for, so changing this loop's bounds makes the
    // sound data faulty.
    std::vector<std::string> common;
    for (int amount = 10; amount <= 80; amount += 10) {
        auto tickets = std::make_shared<Chests::TicketsChestItem>();
        tickets->rewardAmount = amount;
        common.push_back("Test/Prizes/Tickets_" + std::to_string(amount));
        Engine::Resources::AddAsset(common.back(), tickets);
    }
    auto cannon = std::make_shared<Chests::CannonChestItem>();
    cannon->skinType = CannonSkinType::Gold;
    Engine::Resources::AddAsset("Test/Prizes/Cannon_Gold", cannon);
    auto bonusCannon = std::make_shared<Chests::CannonChestItem>();
    // Registered but left out of the lists below, as are the last two assets: a test adds their
    // paths to provoke a fault, and until then the data is sound.
    bonusCannon->skinType = CannonSkinType::Bonus_Pirates;
    Engine::Resources::AddAsset("Test/Prizes/Cannon_Bonus_Pirates", bonusCannon);
    auto grindable = std::make_shared<Chests::GrindebleChestItem>();
    grindable->grindableType = GrindableType::Bat;
    Engine::Resources::AddAsset("Test/Prizes/Grindable_Bat", grindable);
    Engine::Resources::AddAsset("Test/Prizes/Tickets_0", std::make_shared<Chests::TicketsChestItem>());
    // An asset does exist at this path but is of another type, which separates a wrong record from
    // a path that holds nothing.
    Engine::Resources::AddAsset("Test/Prizes/NoPrize", std::make_shared<Lobby::LobbyItemAssetData>());

    auto data = std::make_shared<Chests::ChestsData>();
    // The list lengths fix the indexes in the expected messages: with one best prize an appended
    // path is reported as [1], and with two single chest rewards as [2].
    data->chestsScreenSettings.bestPrizePaths = {"Test/Prizes/Cannon_Gold"};
    data->chestsScreenSettings.topCommonPrizePaths = {"Test/Prizes/Tickets_80"};
    data->chestsScreenSettings.commonPrizePaths = common;
    data->singleChestSettings.rewards = {"Test/Prizes/Grindable_Bat", "Test/Prizes/Tickets_10"};
    return data;
}

TEST_F(DataAssetChecksTest, ChestsDataNamesEachPrizeThatCannotBePaidOut) {
    // Each case is a label, one edit and the text its fault must contain. The builder is passed
    // rather than a finished record because each edit counts on sound data: two cases append to
    // bestPrizePaths and both expect index 1. The eight-path case overwrites Tickets_80 with
    // Tickets_10, which is already first in the list, so the length is still 8 but only 7 prizes
    // differ.
    ExpectFaultsNamed<Chests::ChestsData>(
        SoundChestsData,
        {{"a path without a prize",
          [](auto& d) { d.chestsScreenSettings.bestPrizePaths.push_back("Test/Prizes/Nothing"); },
          "chestsScreenSettings.bestPrizePaths[1]: no chest prize at 'Test/Prizes/Nothing'"},
         {"a record that is no prize", [](auto& d) { d.singleChestSettings.rewards.push_back("Test/Prizes/NoPrize"); },
          "singleChestSettings.rewards[2]: no chest prize"},
         {"tickets of nothing",
          [](auto& d) { d.chestsScreenSettings.topCommonPrizePaths.push_back("Test/Prizes/Tickets_0"); },
          "chestsScreenSettings.topCommonPrizePaths[1]: the prize"},
         {"a bonus cannon",
          [](auto& d) { d.chestsScreenSettings.bestPrizePaths.push_back("Test/Prizes/Cannon_Bonus_Pirates"); },
          "chestsScreenSettings.bestPrizePaths[1]: the prize"},
         {"seven common prizes", [](auto& d) { d.chestsScreenSettings.commonPrizePaths.pop_back(); },
          "chestsScreenSettings.commonPrizePaths: needs 8"},
         {"eight paths of seven prizes",
          [](auto& d) { d.chestsScreenSettings.commonPrizePaths.back() = "Test/Prizes/Tickets_10"; },
          "chestsScreenSettings.commonPrizePaths: needs 8"},
         {"no top common prize", [](auto& d) { d.chestsScreenSettings.topCommonPrizePaths.clear(); },
          "chestsScreenSettings.topCommonPrizePaths: needs"}});
}

TEST_F(DataAssetChecksTest, ThePrizeListsLoadInOrderWithGapsAndRefuseARecordThatIsNoPrize) {
    const auto data = SoundChestsData();
    const auto rewards = data->SingleChestSettings().Rewards();
    ASSERT_EQ(rewards.size(), 2U);
    // The grindable carries no amount and reads 0, the tickets read 10, so the two values also
    // prove that the order of the paths is kept.
    EXPECT_EQ(rewards[0]->RewardAmount(), 0);
    EXPECT_EQ(rewards[1]->RewardAmount(), 10);
    const auto withGap = Chests::ChestsData::GetIChestsScreenItem({"Test/Prizes/Tickets_20", "Test/Prizes/Nothing"});
    ASSERT_EQ(withGap.size(), 2U);
    EXPECT_EQ(withGap[0]->RewardAmount(), 20);
    // The missing prize stays as a null entry, so index 1 of the result still belongs to path 1.
    // Callers have to test entries before using them.
    EXPECT_EQ(withGap[1], nullptr);
    // Adding the path does no harm by itself. The bad record is met when the list is loaded, and
    // there it throws instead of leaving a gap as an empty path does.
    data->chestsScreenSettings.commonPrizePaths.push_back("Test/Prizes/NoPrize");
    EXPECT_THROW(data->ChestsScreenSettings().AllCommonPrizes(), Runtime::InvalidCastError);
}

} // namespace
