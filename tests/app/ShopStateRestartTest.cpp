// The shop's stored state across runs of the brindle executable over one data folder: a first run leaves level 1;
// the shop, built here over that folder's store as the game builds it, unlocks and selects a cannon skin and spends
// stars on the first entry of the shipped unlock order; a second run of the executable reads those stored values in
// its scenario's steps and leaves a level; afterwards a shop built over the folder again finds everything it stored.

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CurrencyServiceImpl.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/DataHub.h"
#include "game/services/PlayerDataServiceImpl.h"
#include "game/services/events/GameEventService.h"
#include "game/services/inventory/InventoryService.h"
#include "game/services/shop/ShopService.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Gx::Services;

std::string SourceDir() {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    return source != nullptr ? source : ".";
}

TestSupport::CommandResult RunBrindle(const std::string& arguments) {
    const std::string brindle = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindle").string();
    return TestSupport::RunCommand(brindle + " --ab-endpoint http://127.0.0.1:9 " + arguments + " 2>&1");
}

class ShopStateRestartTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRootDirectory(SourceDir() + "/assets/Resources"); }
    void TearDown() override { Engine::Resources::Reset(); }

    // Opens the data folder's store as the game does, builds the shop with what it stands on over it, lets `use`
    // work with them and saves the store.
    void WithStoredShop(const std::function<void(ShopService&, PlayerDataServiceImpl&, CurrencyServiceImpl&)>& use) {
        const auto previous = Engine::PlayerPrefs::SetStore(
            Engine::PrefsStore::OpenFile(data / std::string(Engine::PlayerPrefs::kFileName)));
        {
            const auto prefs = std::make_shared<CustomPrefsService>();
            const auto events = std::make_shared<Brindle::Services::Events::GameEventService>();
            const auto player = std::make_shared<PlayerDataServiceImpl>(prefs, events);
            const auto currencies = std::make_shared<CurrencyServiceImpl>(prefs, events);
            ShopService shop(std::make_shared<InventoryService>(prefs), player, currencies, events);
            use(shop, *player, *currencies);
        }
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::SetStore(previous);
    }

    std::string Run(const std::string& scenario) {
        const auto ran = RunBrindle("--data-dir " + data.Path() + " --scenario " + scenario);
        EXPECT_EQ(ran.exitCode, 0) << ran.output;
        return ran.output;
    }

    TestSupport::TempDirectory data;
};

TEST_F(ShopStateRestartTest, WhatTheShopStoredIsReadByTheNextRunsAndFoundAgainAfterThem) {
    Run(SourceDir() + "/scenarios/first_level.json");

    const auto order = Brindle::Data::DataHub::Instance().Shop()->UnlockOrder();
    ASSERT_FALSE(order.empty());
    const InventoryItemPtr firstOfOrder = order.front()->CreateInventoryItem();
    WithStoredShop([&](ShopService& shop, PlayerDataServiceImpl& player, CurrencyServiceImpl& currencies) {
        EXPECT_EQ(player.CurrentLevel(), 2);
        EXPECT_TRUE(shop.TryUnlockItem(Brindle::Upgrade::CannonSkinType::Gold, true));
        currencies.EarnStars(order.front()->Cost());
        shop.ProgressUnlockItems(order.front()->Cost());
        EXPECT_TRUE(shop.HasNewItems(firstOfOrder->ItemType()));
    });

    const std::string stored = R"([\"1_4\",\")" + std::to_string(static_cast<int>(firstOfOrder->ItemType())) + "_" +
                               std::to_string(firstOfOrder->AsEnum().Value()) + R"(\"])";
    std::ofstream(data / "second.json") << R"({"steps": [
        {"wait": "state", "state": "Menu", "timeout": 3000},
        {"expect": "pref", "key": "inventory_items", "value": ")"
                                        << stored << R"("},
        {"expect": "pref", "key": "cannon_skin", "value": "Gold"},
        {"expect": "pref", "key": "stars_amount", "value": 0},
        {"do": "leaveLevel"}]})";
    const std::string output = Run(data / "second.json");
    EXPECT_NE(output.find("The game starts at level 2."), std::string::npos) << output;

    WithStoredShop([&](ShopService& shop, PlayerDataServiceImpl& player, CurrencyServiceImpl& currencies) {
        EXPECT_EQ(player.CurrentLevel(), 3);
        const auto cannons = ShopServiceExtension::GetUnlockedItems(shop, InventoryItemType::Cannon);
        ASSERT_EQ(cannons.size(), 1U);
        EXPECT_EQ(cannons[0]->InventoryItem->ToString(), "Cannon_Gold");
        EXPECT_TRUE(shop.IsItemSelected(*cannons[0]));
        const auto ofKind = ShopServiceExtension::GetUnlockedItems(shop, firstOfOrder->ItemType());
        ASSERT_EQ(ofKind.size(), 1U);
        EXPECT_TRUE(ofKind[0]->InventoryItem->Equals(*firstOfOrder));
        EXPECT_EQ(currencies.GetStars(), 0);
        EXPECT_FALSE(shop.HasNewItems()) << "the new marks belong to the run that made them";
    });
}

} // namespace
