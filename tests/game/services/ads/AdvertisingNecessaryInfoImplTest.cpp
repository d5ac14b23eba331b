#include "game/services/ads/AdvertisingNecessaryInfoImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Gx::Services::AdvertisingNecessaryInfoImpl;

// Player data whose level the test sets, raising CurrentLevelChanged with the level before, as the real one does.
class FakePlayerData final : public Gx::Services::IPlayerDataService {
public:
    BRINDLE_OBJECT(FakePlayerData)
    Runtime::Event<std::int32_t>& CurrentLevelChanged() override { return changed; }
    std::int32_t CurrentLevel() override { return level; }
    std::int32_t MatchesPlayed() override { return 9; }
    // These tests never read the skins.
    std::shared_ptr<Gx::Services::Skins> Skins() override { return nullptr; }
    std::int32_t KeyEarnLatestLevel() override { return 0; }
    void WriteKeyEarnLatestLevel() override {}
    void SetLevel(std::int32_t next) {
        const std::int32_t before = level;
        level = next;
        changed.Invoke(before);
    }

    Runtime::Event<std::int32_t> changed;
    std::int32_t level = 3;
};
BRINDLE_TYPE(FakePlayerData, "AdvertisingNecessaryInfoTests", "FakePlayerData",
             Bases<Gx::Services::IPlayerDataService>);

TEST(AdvertisingNecessaryInfoImplTest, LevelUpdatesCarryTheLevelReadAnewAndTheInfoStopsListeningWhenDestroyed) {
    const auto data = std::make_shared<FakePlayerData>();
    std::vector<int> updates;
    const AdvertisingNecessaryInfoImpl::PlayerLevelHandler first([&updates](int level) { updates.push_back(level); });
    const AdvertisingNecessaryInfoImpl::PlayerLevelHandler second(
        [&updates](int level) { updates.push_back(100 + level); });
    {
        AdvertisingNecessaryInfoImpl info(data);
        EXPECT_FALSE(info.IsPersonalDataDeleted());
        EXPECT_EQ(info.CurrentPlayerLevel(), 3);
        EXPECT_EQ(info.MatchesCountSinceAppStart(), 9);
        data->SetLevel(4); // nobody subscribed yet: the info does not listen
        info.AddOnPlayerLevelUpdate(first);
        info.AddOnPlayerLevelUpdate(second);
        data->SetLevel(5);
        EXPECT_EQ(updates, (std::vector<int>{5, 105}));
        // Removing a subscriber keeps the others; the player data is listened to once, whatever the count.
        info.RemoveOnPlayerLevelUpdate(second);
        data->SetLevel(6);
        EXPECT_EQ(updates, (std::vector<int>{5, 105, 6}));
    }
    // The destroyed info left no handler behind in the player data.
    data->SetLevel(7);
    EXPECT_EQ(updates, (std::vector<int>{5, 105, 6}));
}

} // namespace
