/*
 * Checks a shop whose catalogue spans cannon, grinder, grindable and target items, from loading
 * through unlocking, selecting and buying to a later run. A fixture puts an in-memory preferences
 * store in place and builds the player, currency and inventory services and then the shop over it,
 * with one event hub shared between them. Tests fill the shop data, the target data and the stored
 * inventory first and build the shop afterwards, since the new shop works from what it finds then.
 * They compare returned entries, balances, raised events and the raw stored text, so a change to
 * the storage format or to the order of entries shows up here too.
 */
#include "game/services/shop/ShopService.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CurrencyServiceImpl.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/DataHub.h"
#include "game/services/PlayerDataServiceImpl.h"
#include "game/services/ServicesHub.h"
#include "game/services/events/GameEventService.h"
#include "game/services/inventory/InventoryService.h"
#include "game/services/shop/CannonSkinUnlockItemAsset.h"
#include "game/services/shop/GrinderSkinUnlockItemAsset.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "game/services/shop/ShopUnlockObserver.h"
#include "game/services/shop/TargetUnlockItemAsset.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Gx::Services;
using Brindle::Data::Shop::ShopData;
using Brindle::Data::Shop::UnlockOrders::CannonSkinUnlockItemAsset;
using Brindle::Data::Shop::UnlockOrders::GrinderSkinUnlockItemAsset;
using Brindle::Data::Shop::UnlockOrders::IUnlockItem;
using Brindle::Data::Shop::UnlockOrders::TargetUnlockItemAsset;
using Brindle::Data::Targets::TargetsData;
using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;
using Names = std::vector<std::string>;

// Money price of one random purchase, copied into the shop data by SetUp. The purchase test works
// in multiples of it, so its balances follow if the value changes.
constexpr std::int32_t kPrice = 500;

// The enum type of the first argument picks the overload and with it the asset class, so an unlock
// order can mix kinds in one list. The cost is counted in stars, not money.
std::shared_ptr<IUnlockItem> Unlock(CannonSkinType skin, std::int32_t cost) {
    auto item = std::make_shared<CannonSkinUnlockItemAsset>();
    item->skinType = skin;
    item->cost = cost;
    return item;
}

std::shared_ptr<IUnlockItem> Unlock(GrinderSkinType skin, std::int32_t cost) {
    auto item = std::make_shared<GrinderSkinUnlockItemAsset>();
    item->skinType = skin;
    item->cost = cost;
    return item;
}

std::shared_ptr<IUnlockItem> Unlock(TargetType target, std::int32_t cost) {
    auto item = std::make_shared<TargetUnlockItemAsset>();
    item->targetType = target;
    item->cost = cost;
    return item;
}

// Keeps the order of the list, so comparing two results checks the order as well as the content.
// Entries are dereferenced without a null check.
template <class List> Names NamesOf(const List& entries) {
    Names names;
    for (const auto& entry : entries) {
        names.push_back(entry->InventoryItem->ToString());
    }
    return names;
}

// The services a shop stands on, over an in-memory store, with the shop built on demand over small data.
class ShopServiceTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // SetStore hands back the store it replaces, which TearDown needs to put the old one back.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        // A fixed seed makes the random unlocks repeat from run to run.
        Engine::Random::InitState(7);
        shopData->openNewTicketsCost = kPrice;
        shopData->adReward = 150;
        // Two targets are in the catalogue unless a test replaces this list. Being listed here
        // does not make them owned.
        targetsData->targetsUnlockedByDefault = {TargetType::Common_Target_L, TargetType::Common_Target_M};
    }
    // Undoes SetUp in reverse, the base class last. Resources are reset after each test because
    // two of them switch to the shipped ones.
    void TearDown() override {
        Engine::PlayerPrefs::SetStore(previous);
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }

    // A shop over fresh services reading what the store holds now (a new run of the game over the same store).
    ShopService& Shop() {
        // The shop comes last because it takes the three services made before it. The event hub is
        // reused, so handlers already added to it also hear the new shop. The returned reference
        // is good until the next call, which replaces the member that owns the shop.
        player = std::make_shared<PlayerDataServiceImpl>(prefs, events);
        currencies = std::make_shared<CurrencyServiceImpl>(prefs, events);
        inventory = std::make_shared<InventoryService>(prefs);
        shop = std::make_shared<ShopService>(inventory, player, currencies, events, shopData, targetsData);
        return *shop;
    }
    // The same with an event hub of its own (so no handler of an earlier run is left on it).
    ShopService& NewRun() {
        events = std::make_shared<Brindle::Services::Events::GameEventService>();
        return Shop();
    }

    // Kind and value are both needed to identify an entry, as the enums of different kinds share
    // numbers: "1_4" is the gold cannon while "3_4" is a grinder. The result is null when the
    // catalogue lacks the item, and many callers dereference it at once.
    ShopItemPtr Entry(InventoryItemType kind, EnumValue value) {
        const InventoryItem wanted(kind, value);
        for (const auto& entry : shop->AllItems()) {
            if (entry->InventoryItem->Equals(wanted)) {
                return entry;
            }
        }
        return nullptr;
    }

    // Every shop event from now on, as "Unlocked Cannon_Gold" and "Selected Cannon_Gold".
    void RecordShopEvents() {
        // Handlers go on the hub held at this moment, so call this after NewRun(), which replaces
        // the hub. Calling it twice on one hub would record each event twice.
        events->GetShopEvents().ItemUnlocked.Add(
            [this](const ShopItemPtr& item) { shopEvents.push_back("Unlocked " + item->InventoryItem->ToString()); });
        events->GetShopEvents().ItemSelected.Add(
            [this](const ShopItemPtr& item) { shopEvents.push_back("Selected " + item->InventoryItem->ToString()); });
    }

    // The raw stored text, or nullopt when the key was never written, which keeps a missing key
    // apart from an empty value.
    std::optional<std::string> StoredInventory() {
        return prefs->HasKey("inventory_items") ? prefs->GetString("inventory_items", std::string()) : std::nullopt;
    }

    std::shared_ptr<Engine::PrefsStore> previous;
    // Constructed before SetUp installs the in-memory store, and one test swaps stores under it
    // later. The tests therefore rely on it going to the current store at each access instead of
    // holding on to one.
    std::shared_ptr<CustomPrefsService> prefs = std::make_shared<CustomPrefsService>();
    std::shared_ptr<Brindle::Services::Events::GameEventService> events =
        std::make_shared<Brindle::Services::Events::GameEventService>();
    // The shop receives this same object and not a copy, which lets a test compare the unlock
    // items it gets back with those in the list by pointer.
    std::shared_ptr<ShopData> shopData = std::make_shared<ShopData>();
    std::shared_ptr<TargetsData> targetsData = std::make_shared<TargetsData>();
    // This and the next three stay null until Shop() runs or a test builds them itself.
    std::shared_ptr<PlayerDataServiceImpl> player;
    std::shared_ptr<CurrencyServiceImpl> currencies;
    std::shared_ptr<InventoryService> inventory;
    std::shared_ptr<ShopService> shop;
    Names shopEvents;
};

// [SECTION] The catalogue

TEST_F(ShopServiceTest, TheCatalogueHoldsTheShopsValuesOnceEachWithTheOwnedOnesFirst) {
    // Common_Target_L appears here and among the default targets, and the targets sit around a
    // cannon, so both merging and sorting by kind are exercised.
    shopData->unlockOrder = {Unlock(TargetType::Common_Target_XL, 3), Unlock(CannonSkinType::Speed, 3),
                             Unlock(TargetType::Common_Target_L, 4)};
    targetsData->targetsUnlockedByDefault = {TargetType::Common_Target_L, TargetType::Common_Target_M,
                                             TargetType::Kitchen_Cake};
    // Owned: a grinder, a cannon, a bonus skin the shop does not offer, a target; and an element no run wrote.
    prefs->SetString("inventory_items", R"(["3_2","1_4","1_100","not an item","4_12"])");
    Shop();

    // Gold moves ahead of Star because it is owned; the skins still locked follow it.
    const Names cannons = NamesOf(shop->GetItems(InventoryItemType::Cannon));
    ASSERT_EQ(cannons.size(), 18U);
    EXPECT_EQ(cannons.front(), "Cannon_Gold");
    EXPECT_EQ(cannons[1], "Cannon_Star");
    EXPECT_EQ(cannons.back(), "Cannon_Hat_Violet");
    const Names grindables = NamesOf(shop->GetItems(InventoryItemType::Grindable));
    EXPECT_EQ(grindables.size(), 28U);
    EXPECT_EQ(grindables.front(), "Grindable_Bat");
    EXPECT_EQ(grindables.back(), "Grindable_Lollipop");
    const Names grinders = NamesOf(shop->GetItems(InventoryItemType::Grinder));
    EXPECT_EQ(grinders, (Names{"Grinder_Brown", "Grinder_Purple", "Grinder_Blue", "Grinder_Green", "Grinder_Red",
                               "Grinder_Yellow", "Grinder_Crystal", "Grinder_LightBlue", "Grinder_Space",
                               "Grinder_SpaceTurquoise"}));
    // The unlock order's targets, then those owned from the start; the one in both lists is there once.
    EXPECT_EQ(NamesOf(shop->GetItems(InventoryItemType::Target)),
              (Names{"Target_Common_Target_M", "Target_Common_Target_XL", "Target_Common_Target_L"}));

    // Owned entries lead the whole list, not just their own kind. The store names the grinder
    // "3_2" before the cannon "1_4", yet Cannon_Gold precedes Grinder_Brown, so the order at load
    // comes from the catalogue and not from the stored list.
    const auto& all = shop->AllItems();
    EXPECT_EQ(all.size(), 18U + 28U + 10U + 3U);
    EXPECT_EQ(NamesOf(std::vector<ShopItemPtr>(all.begin(), all.begin() + 4)),
              (Names{"Cannon_Gold", "Grinder_Brown", "Target_Common_Target_M", "Cannon_Star"}));
    // Four stored elements are readable, but the bonus skin has no entry, which leaves three
    // owned.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const ShopItemPtr& e) { return e->IsUnlocked; }), 3);
    // Items already owned when the shop is built carry no new mark.
    EXPECT_FALSE(std::any_of(all.begin(), all.end(), [](const ShopItemPtr& e) { return e->IsNew; }));
    EXPECT_EQ(all.front()->ToString(), "Cannon_Gold Unlocked: True New: False");
    // Targets are left out of this loop because their full list was compared above, which already
    // shows that Kitchen_Cake was dropped from the defaults.
    for (const Names& names : {cannons, grindables, grinders}) {
        for (const std::string& name : names) {
            for (const char* word : {"Kitchen", "Pirate", "Bonus", "None"}) {
                EXPECT_EQ(name.find(word), std::string::npos) << name;
            }
        }
    }
    // The damaged element did not stop the shop; it is kept aside.
    EXPECT_EQ(prefs->GetString("inventory_items_backup", std::string()),
              R"(["3_2","1_4","1_100","not an item","4_12"])");
}

// [SECTION] Star unlocks

// A bar step: the index of its entry in the unlock order, its start and its end.
struct Step {
    std::size_t entry;
    std::int32_t start;
    std::int32_t end;
    friend bool operator==(const Step&, const Step&) = default;
    // Lets a failed comparison print steps as {0, 5, 10} instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Step& step) {
        return out << "{" << step.entry << ", " << step.start << ", " << step.end << "}";
    }
};

TEST_F(ShopServiceTest, StarsUnlockTheOrderUntilAnEntryCostsMoreThanIsLeftAndTheStepsShowWhatTheLevelEarned) {
    // The sets hold indexes into costs. The balance is what the player has after the level and
    // already includes the earned stars, so balance minus earned is where the bar stood before it.
    struct Case {
        const char* name;
        std::vector<std::int32_t> costs;
        std::set<std::size_t> owned;
        std::int32_t balance;
        std::int32_t earned;
        std::set<std::size_t> unlocked;
        std::int32_t balanceAfter;
        std::vector<Step> steps;
    };
    // In the first case the player had 12 - 7 = 5 stars before the level, so entry 0 runs from 5
    // to its cost of 10 and the 2 left over start entry 1. With three cheap ones, three entries
    // are unlocked but just the last of them and the one begun are returned. In the case of the
    // equal cost, the 7 stars held before already covered entry 0, so the one step is entry 1,
    // from 7 - 5 = 2 to 5.
    const std::vector<Case> cases{
        {"one unlocked, the next begun", {10, 20, 30}, {}, 12, 7, {0}, 2, {{0, 5, 10}, {1, 0, 2}}},
        {"none unlocked", {10, 20}, {}, 7, 4, {}, 7, {{0, 3, 7}}},
        {"the only entry, stars left over", {10}, {}, 15, 15, {0}, 5, {{0, 0, 10}}},
        {"three cheap ones", {1, 1, 1, 10}, {}, 5, 5, {0, 1, 2}, 2, {{2, 0, 1}, {3, 0, 2}}},
        {"everything owned", {3, 4}, {0, 1}, 9, 3, {}, 9, {}},
        {"owned ones are passed", {3, 4, 5}, {0}, 6, 6, {1}, 2, {{1, 0, 4}, {2, 0, 2}}},
        {"a cost equal to what is left", {5, 5}, {}, 10, 3, {0, 1}, 0, {{1, 2, 5}}},
        {"nothing earned", {5, 5}, {}, 2, 0, {}, 2, {{0, 2, 2}}},
    };
    // Cost i belongs to skin i, so a case with more than four costs needs more skins here. Star
    // must stay out of the list: it is the default, and the check below that it is still selected
    // would otherwise prove nothing.
    const CannonSkinType skins[] = {CannonSkinType::Speed, CannonSkinType::American, CannonSkinType::Gold,
                                    CannonSkinType::Classic};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Inventory, stars and selected skins are kept in this store, so without the wipe one case
        // would start with the leftovers of the one before.
        prefs->DeleteAll();
        shopEvents.clear();
        shopData->unlockOrder.clear();
        for (std::size_t i = 0; i < c.costs.size(); ++i) {
            shopData->unlockOrder.push_back(Unlock(skins[i], c.costs[i]));
            if (c.owned.count(i) != 0) {
                // Owned items are written through a separate service before the shop exists, so
                // the shop finds them in the store when NewRun() builds it.
                InventoryService(prefs).TryAddItem(shopData->unlockOrder[i]->CreateInventoryItem(), true);
            }
        }
        NewRun();
        RecordShopEvents();
        // ProgressUnlockItems does not credit the earned stars. They have to be in the balance
        // before the call, or it throws.
        currencies->EarnStars(c.balance);

        const auto progress = shop->ProgressUnlockItems(c.earned);
        std::vector<Step> steps;
        for (const auto& step : progress) {
            // The lookup is by pointer. An item that is not in the order would give an index equal
            // to its size and fail the comparison.
            const auto at = std::find(shopData->unlockOrder.begin(), shopData->unlockOrder.end(), step.unlockItem);
            steps.push_back({static_cast<std::size_t>(at - shopData->unlockOrder.begin()), step.startStarsCount,
                             step.endStarsCount});
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(currencies->GetStars(), c.balanceAfter);
        Names unlockedEvents;
        for (std::size_t i = 0; i < c.costs.size(); ++i) {
            const auto entry = Entry(InventoryItemType::Cannon, skins[i]);
            // count() gives 0 or 1 and the sum is taken before the comparison, so this reads as
            // owned before or unlocked now. The new mark is expected just for the latter.
            EXPECT_EQ(entry->IsUnlocked, c.owned.count(i) + c.unlocked.count(i) != 0) << i;
            EXPECT_EQ(entry->IsNew, c.unlocked.count(i) != 0) << i;
            if (c.unlocked.count(i) != 0) {
                unlockedEvents.push_back("Unlocked " + entry->InventoryItem->ToString());
            }
        }
        EXPECT_EQ(shopEvents, unlockedEvents) << "star unlocks select nothing";
        EXPECT_EQ(player->Skins()->CannonSkin(), CannonSkinType::Star);
        // Many other cannon skins are still locked in each case, yet the answer is false once the
        // unlock order is used up. HasLockedItems looks at that order and not at the whole
        // catalogue.
        EXPECT_EQ(shop->HasLockedItems(), c.owned.size() + c.unlocked.size() < c.costs.size());
    }
}

TEST_F(ShopServiceTest, StarUnlocksRefuseEarningsTheBalanceDoesNotHoldAndPassEntriesTheCatalogueLacks) {
    // A bonus skin is no catalogue item: paying for it would take stars for nothing at every level.
    shopData->unlockOrder = {Unlock(CannonSkinType::Bonus_Kitchen, 1), Unlock(GrinderSkinType::Blue, 2)};
    Shop();
    // With 3 stars, claims of 4 and -1 are refused before anything changes: the balance stays at 3
    // and Blue stays locked.
    currencies->EarnStars(3);
    EXPECT_THROW(shop->ProgressUnlockItems(4), Runtime::InvalidOperationError);
    EXPECT_THROW(shop->ProgressUnlockItems(-1), Runtime::ArgumentOutOfRangeError);
    EXPECT_EQ(currencies->GetStars(), 3);
    EXPECT_FALSE(Entry(InventoryItemType::Grinder, GrinderSkinType::Blue)->IsUnlocked);

    // The bonus skin is passed without being paid for or reported as a step, so Blue takes 2 of
    // the 3 stars and 1 is left.
    const auto progress = shop->ProgressUnlockItems(3);
    ASSERT_EQ(progress.size(), 1U);
    EXPECT_EQ(progress[0].unlockItem, shopData->unlockOrder[1]);
    EXPECT_EQ(currencies->GetStars(), 1);
    EXPECT_TRUE(Entry(InventoryItemType::Grinder, GrinderSkinType::Blue)->IsUnlocked);
    EXPECT_FALSE(shop->HasLockedItems()) << "an entry that can never be unlocked is not waiting";
    // The star left equals the cost of the bonus skin, so this would be where a shop that paid for
    // unknown entries loses it.
    EXPECT_TRUE(shop->ProgressUnlockItems(1).empty());
    EXPECT_EQ(currencies->GetStars(), 1);
}

// [SECTION] Unlocking and selection

TEST_F(ShopServiceTest, AnUnlockStoresTheItemMovesItBehindTheOwnedOnesAndSelectsItWhenAsked) {
    // Each function goes through one of the overloads of TryUnlockItem. The skins are the selected
    // cannon, grinder and grindable names joined by spaces, and warned is set where the catalogue
    // lacks the item.
    struct Case {
        const char* name;
        std::function<bool(ShopService&)> unlock;
        bool unlocked;
        Names events;
        std::optional<std::string> stored;
        std::string skins;
        bool warned = false;
    };
    // An unlock that also selects raises the selection event first. A target cannot be selected,
    // so asking for it still unlocks the target but raises just the one event. Refusals come in
    // two forms: an owned item returns false quietly, while an item outside the catalogue also
    // logs a warning. Neither touches the store.
    const std::vector<Case> cases{
        {"a cannon skin, selected",
         [](ShopService& s) { return s.TryUnlockItem(CannonSkinType::Gold, true); },
         true,
         {"Selected Cannon_Gold", "Unlocked Cannon_Gold"},
         R"(["3_1","1_4"])",
         "Gold Purple DarkBark"},
        {"a grinder skin by kind and value",
         [](ShopService& s) { return s.TryUnlockItem(InventoryItemType::Grinder, GrinderSkinType::Red, false); },
         true,
         {"Unlocked Grinder_Red"},
         R"(["3_1","3_5"])",
         "Star Purple DarkBark"},
        {"a grindable as a bare item, selected",
         [](ShopService& s) {
             // A bare item that is not a catalogue entry; the shop has to find its own entry with
             // the same kind and value.
             return s.TryUnlockItem(
                 std::make_shared<const InventoryItem>(InventoryItemType::Grindable, GrindableType::Bone), true);
         },
         true,
         {"Selected Grindable_Bone", "Unlocked Grindable_Bone"},
         R"(["3_1","2_3"])",
         "Star Purple Bone"},
        {"a target, selected",
         [](ShopService& s) { return s.TryUnlockItem(InventoryItemType::Target, TargetType::Common_Target_L, true); },
         true,
         {"Unlocked Target_Common_Target_L"},
         R"(["3_1","4_11"])",
         "Star Purple DarkBark"},
        {"an owned one",
         [](ShopService& s) { return s.TryUnlockItem(GrinderSkinType::Purple, true); },
         false,
         {},
         R"(["3_1"])",
         "Star Purple DarkBark"},
        {"a bonus skin",
         [](ShopService& s) { return s.TryUnlockItem(CannonSkinType::Bonus_Pirates, true); },
         false,
         {},
         R"(["3_1"])",
         "Star Purple DarkBark",
         true},
        {"a kitchen grindable",
         [](ShopService& s) { return s.TryUnlockItem(GrindableType::KitchenBanana, true); },
         false,
         {},
         R"(["3_1"])",
         "Star Purple DarkBark",
         true},
        {"a target of another set",
         [](ShopService& s) { return s.TryUnlockItem(InventoryItemType::Target, TargetType::Kitchen_Cake, false); },
         false,
         {},
         R"(["3_1"])",
         "Star Purple DarkBark",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        // Warnings are counted further down, so those of the previous case must go first.
        log->Clear();
        shopEvents.clear();
        prefs->SetString("inventory_items", R"(["3_1"])");
        NewRun();
        RecordShopEvents();
        EXPECT_EQ(c.unlock(*shop), c.unlocked);
        EXPECT_EQ(shopEvents, c.events);
        EXPECT_EQ(StoredInventory(), c.stored);
        const auto skins = player->Skins();
        EXPECT_EQ(Runtime::EnumName(skins->CannonSkin()) + " " + Runtime::EnumName(skins->GrinderSkin()) + " " +
                      Runtime::EnumName(skins->GrindableSkin()),
                  c.skins);
        const auto& all = shop->AllItems();
        const auto owned = std::count_if(all.begin(), all.end(), [](const ShopItemPtr& e) { return e->IsUnlocked; });
        // One is the stored "3_1", the purple grinder; a successful unlock adds the second.
        EXPECT_EQ(owned, c.unlocked ? 2 : 1);
        if (c.unlocked) {
            // Index 0 is Purple, so the new entry must be at 1 whatever its kind. This differs
            // from the order after loading, where Cannon_Gold would come before a grinder. The
            // unlock event is last in each successful case, and cutting off its prefix leaves the
            // name.
            EXPECT_EQ(all[1]->InventoryItem->ToString(), c.events.back().substr(std::string("Unlocked ").size()))
                << "the new entry is the last owned one";
            EXPECT_TRUE(all[1]->IsNew);
        }
        const auto warnings = Warnings();
        EXPECT_EQ(warnings.size(), c.warned ? 1U : 0U);
        // A failed EXPECT does not end the test, so the emptiness check keeps the next line from
        // reading a warning that is not there.
        if (c.warned && !warnings.empty()) {
            EXPECT_NE(warnings[0].find("not in the shop's catalogue"), std::string::npos) << warnings[0];
        }
    }
}

TEST_F(ShopServiceTest, EveryEntryCanBeUnlockedWhileWalkingTheCatalogue) {
    shopData->unlockOrder = {Unlock(TargetType::Common_Target_XL, 3)};
    Shop();
    // A copy, because the calls below rearrange the shop's own list.
    const auto before = shop->AllItems();
    std::size_t unlocked = 0;
    // Walks the live list and not the copy, so an unlock that made the loop skip or repeat an
    // entry would show in the count. The entry at position n is moved behind the n owned ones,
    // which is where it already stands.
    for (const ShopItemPtr& entry : shop->AllItems()) {
        unlocked += shop->TryUnlockItem(entry, false) ? 1 : 0;
    }
    EXPECT_EQ(unlocked, before.size());
    EXPECT_EQ(NamesOf(shop->AllItems()), NamesOf(before)) << "unlocked in catalogue order, the order stays";
    EXPECT_FALSE(shop->HasLockedItems());
    EXPECT_EQ(shop->TryUnlockRandomItem(InventoryItemType::Cannon, false), nullptr);
}

TEST_F(ShopServiceTest, OnlyUnlockedSkinsAreSelectedAndTheSelectionIsReadBackByKind) {
    // Gold, Red, Bone and Common_Target_L, one owned item of each kind. Star is not among them.
    prefs->SetString("inventory_items", R"(["1_4","3_5","2_3","4_11"])");
    Shop();
    RecordShopEvents();
    const auto gold = Entry(InventoryItemType::Cannon, CannonSkinType::Gold);
    const auto star = Entry(InventoryItemType::Cannon, CannonSkinType::Star);
    const auto red = Entry(InventoryItemType::Grinder, GrinderSkinType::Red);
    const auto bone = Entry(InventoryItemType::Grindable, GrindableType::Bone);
    const auto target = Entry(InventoryItemType::Target, TargetType::Common_Target_L);
    const auto locked = Entry(InventoryItemType::Cannon, CannonSkinType::Moon);

    // Selection is read from the player's skins and not from ownership, so the default counts as
    // selected although the stored inventory lacks it.
    EXPECT_TRUE(shop->IsItemSelected(*star)) << "Star is the cannon skin of a new player";
    EXPECT_FALSE(shop->TrySelectItem(locked));
    // This target is owned and is still refused, because its kind has no selection. Like the
    // locked skin, it returns false and raises no event.
    EXPECT_FALSE(shop->TrySelectItem(target));
    EXPECT_FALSE(shop->IsItemSelectable(*target));
    EXPECT_FALSE(shop->IsItemSelected(*target));
    EXPECT_TRUE(shopEvents.empty());

    EXPECT_TRUE(shop->TrySelectItem(gold));
    EXPECT_TRUE(shop->TrySelectItem(red));
    EXPECT_TRUE(shop->TrySelectItem(bone));
    EXPECT_EQ(shopEvents, (Names{"Selected Cannon_Gold", "Selected Grinder_Red", "Selected Grindable_Bone"}));
    // Selections are stored under the enum name, one key for each kind.
    EXPECT_EQ(prefs->GetString("cannon_skin", std::string()), "Gold");
    EXPECT_EQ(prefs->GetString("grinder_skin", std::string()), "Red");
    EXPECT_EQ(prefs->GetString("grindable_skin", std::string()), "Bone");
    for (const auto& entry : {gold, red, bone}) {
        EXPECT_TRUE(shop->IsItemSelected(*entry)) << entry->ToString();
    }
    EXPECT_FALSE(shop->IsItemSelected(*star));

    // A target gets a plain false from these two calls, but an item of kind None is treated as
    // misuse and throws.
    const ShopItem none(std::make_shared<const InventoryItem>(InventoryItemType::None, CannonSkinType::Star), true);
    EXPECT_THROW(shop->IsItemSelectable(none), Runtime::InvalidOperationError);
    EXPECT_THROW(shop->IsItemSelected(none), Runtime::InvalidOperationError);
}

TEST_F(ShopServiceTest, SkinsReadTheStoredNameOrNumberAndFallBackToTheDefaults) {
    struct Case {
        std::optional<std::string> stored;
        CannonSkinType cannon;
    };
    // Accepted are an exact name, matched by case, or a number. A number without a name, such as
    // 999, comes back as that raw value, so callers can receive a skin outside the named ones.
    // Other text, including a list of two names, gives the default.
    const std::vector<Case> cases{{std::nullopt, CannonSkinType::Star}, {"Gold", CannonSkinType::Gold},
                                  {"4", CannonSkinType::Gold},          {"999", static_cast<CannonSkinType>(999)},
                                  {"gold", CannonSkinType::Star},       {"", CannonSkinType::Star},
                                  {"Gold, Star", CannonSkinType::Star}};
    // One object serves the whole loop while the store changes under it, so the getters must read
    // the store on each call.
    Skins skins(prefs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("no key"));
        prefs->DeleteAll();
        if (c.stored) {
            prefs->SetString("cannon_skin", *c.stored);
            prefs->SetString("grinder_skin", *c.stored);
            prefs->SetString("grindable_skin", *c.stored);
        }
        EXPECT_EQ(skins.CannonSkin(), c.cannon);
    }
    prefs->DeleteAll();
    EXPECT_EQ(skins.GrinderSkin(), GrinderSkinType::Purple);
    EXPECT_EQ(skins.GrindableSkin(), GrindableType::DarkBark);
    prefs->SetString("grinder_skin", "purple");
    EXPECT_EQ(skins.GrinderSkin(), GrinderSkinType::Purple);
    skins.SetGrinderSkin(GrinderSkinType::SpaceTurquoise);
    // 7 has no name in this enum, so the setter writes the number, which the getter then reads
    // back to the same value.
    skins.SetGrindableSkin(static_cast<GrindableType>(7));
    EXPECT_EQ(prefs->GetString("grinder_skin", std::string()), "SpaceTurquoise");
    EXPECT_EQ(prefs->GetString("grindable_skin", std::string()), "7");
    EXPECT_EQ(skins.GrindableSkin(), static_cast<GrindableType>(7));
}

// [SECTION] Random unlocks

TEST_F(ShopServiceTest, ARandomUnlockTakesALockedEntryOfTheKindUntilNoneIsLeft) {
    prefs->SetString("inventory_items", R"(["3_1"])");
    Shop();
    RecordShopEvents();
    std::set<std::string> drawn;
    // There are ten grinders and Purple is owned, so nine draws empty the kind. A repeated name
    // makes insert() report false.
    for (int i = 0; i < 9; ++i) {
        const auto entry = shop->TryUnlockRandomItem(InventoryItemType::Grinder, false);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_TRUE(entry->IsUnlocked);
        EXPECT_TRUE(drawn.insert(entry->InventoryItem->ToString()).second) << "drawn twice: " << entry->ToString();
    }
    EXPECT_EQ(drawn.size(), 9U);
    EXPECT_EQ(drawn.count("Grinder_Purple"), 0U);
    EXPECT_EQ(shopEvents.size(), 9U);
    // With nothing left, the draw returns null and raises no event. Kind None, which has no
    // entries, also gives null and does not throw.
    EXPECT_EQ(shop->TryUnlockRandomItem(InventoryItemType::Grinder, true), nullptr);
    EXPECT_EQ(shopEvents.size(), 9U);
    EXPECT_EQ(shop->TryUnlockRandomItem(InventoryItemType::None, false), nullptr);

    // The same seed draws the same entries.
    Engine::Random::InitState(7);
    // The nine draws were stored, so the inventory is put back to Purple alone. Otherwise the next
    // shop would own every grinder and both draws would be null. Equal draws need the same seed
    // and the same locked entries.
    prefs->SetString("inventory_items", R"(["3_1"])");
    Shop();
    const auto first = shop->TryUnlockRandomItem(InventoryItemType::Grinder, false);
    Engine::Random::InitState(7);
    prefs->SetString("inventory_items", R"(["3_1"])");
    Shop();
    EXPECT_EQ(shop->TryUnlockRandomItem(InventoryItemType::Grinder, false)->InventoryItem->ToString(),
              first->InventoryItem->ToString());
}

TEST_F(ShopServiceTest, ABoughtRandomUnlockIsPaidOnlyWhenSomethingOfTheKindIsLockedAndTheMoneyIsThere) {
    // Nine of the ten grinders are owned, so the random purchase has one possible result and can
    // be checked by name.
    prefs->SetString("inventory_items", R"(["3_1","3_2","3_3","3_4","3_5","3_6","3_7","3_8","3_9"])");
    Shop();
    // One short of the price: 499 is refused and stays untouched.
    currencies->EarnMoney(kPrice - 1);
    EXPECT_EQ(shop->TryBuyRandomItem(InventoryItemType::Grinder, true), nullptr);
    EXPECT_EQ(currencies->GetMoney(), kPrice - 1);
    EXPECT_TRUE(shop->GetItemTypesUnlockWithMoneyAvailable().empty());

    // 499 + 1001 makes 1500, the price of three purchases; the one made below leaves 1000.
    currencies->EarnMoney(2 * kPrice + 1);
    EXPECT_EQ(shop->GetItemTypesUnlockWithMoneyAvailable(),
              (std::vector<InventoryItemType>{InventoryItemType::Grindable, InventoryItemType::Cannon,
                                              InventoryItemType::Grinder}));
    const auto bought = shop->TryBuyRandomItem(InventoryItemType::Grinder, true);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->InventoryItem->ToString(), "Grinder_SpaceTurquoise");
    EXPECT_EQ(currencies->GetMoney(), 2 * kPrice);
    EXPECT_EQ(player->Skins()->GrinderSkin(), GrinderSkinType::SpaceTurquoise);

    // Every grinder owned: the purchase is refused before any money is taken.
    EXPECT_FALSE(shop->IsUnlockWithMoneyAvailable(InventoryItemType::Grinder));
    EXPECT_EQ(shop->TryBuyRandomItem(InventoryItemType::Grinder, true), nullptr);
    EXPECT_EQ(currencies->GetMoney(), 2 * kPrice);
    EXPECT_EQ(shop->GetItemTypesUnlockWithMoneyAvailable(),
              (std::vector<InventoryItemType>{InventoryItemType::Grindable, InventoryItemType::Cannon}));
    // Targets are never bought.
    EXPECT_FALSE(shop->CanUnlockWithMoney(InventoryItemType::Target));
    EXPECT_EQ(shop->TryBuyRandomItem(InventoryItemType::Target, false), nullptr);
    EXPECT_EQ(currencies->GetMoney(), 2 * kPrice);
}

// [SECTION] New marks

TEST_F(ShopServiceTest, NewEntriesAreHighlightedByKindAndClearedByKindOrAll) {
    shopData->unlockOrder = {Unlock(TargetType::Common_Target_XL, 3)};
    Shop();
    EXPECT_FALSE(shop->HasNewItems());
    shop->TryUnlockItem(InventoryItemType::Target, TargetType::Common_Target_XL, false);
    shop->TryUnlockItem(GrindableType::Bone, false);
    shop->TryUnlockItem(CannonSkinType::Moon, false);
    shop->TryUnlockItem(GrinderSkinType::Red, false);
    shop->TryUnlockItem(CannonSkinType::Speed, false);
    // Kinds come out in a fixed order, cannons first and targets last, although the target was
    // unlocked first. Within a kind the order of unlocking holds, so Moon precedes Speed.
    EXPECT_EQ(NamesOf(shop->GetItemsToHighlight()),
              (Names{"Cannon_Moon", "Cannon_Speed", "Grinder_Red", "Grindable_Bone", "Target_Common_Target_XL"}));
    EXPECT_TRUE(shop->HasNewItems(InventoryItemType::Cannon));
    shop->ResetNewItems(InventoryItemType::Cannon);
    EXPECT_FALSE(shop->HasNewItems(InventoryItemType::Cannon));
    EXPECT_TRUE(shop->HasNewItems(InventoryItemType::Grinder));
    EXPECT_EQ(NamesOf(shop->GetItemsToHighlight()),
              (Names{"Grinder_Red", "Grindable_Bone", "Target_Common_Target_XL"}));
    shop->ResetNewItems();
    EXPECT_FALSE(shop->HasNewItems());
    EXPECT_TRUE(shop->GetItemsToHighlight().empty());

    // The marks live in memory only: the next run starts without them.
    shop->TryUnlockItem(CannonSkinType::Fire, false);
    Shop();
    EXPECT_TRUE(Entry(InventoryItemType::Cannon, CannonSkinType::Fire)->IsUnlocked);
    EXPECT_FALSE(shop->HasNewItems());
}

// [SECTION] What other parts read

TEST_F(ShopServiceTest, TheCountsOverTheCatalogueAndTheObserverSeeTheUnlocks) {
    // Must come before the data hub is asked for its targets, which are read from these resources.
    Brindle::Testing::UseShippedResources();
    const auto shipped = Brindle::Data::DataHub::Instance().Targets();
    ASSERT_NE(shipped, nullptr);
    targetsData->targetsUnlockedByDefault = shipped->TargetsUnlockedByDefault();
    shopData->unlockOrder = {Unlock(TargetType::Common_Target_XL, 3)};
    // The observer hears the hub's events, so this shop raises its events there.
    events = std::dynamic_pointer_cast<Brindle::Services::Events::GameEventService>(
        ServicesHub::Instance().GameEventService());
    ASSERT_NE(events, nullptr);
    // NewRun() would not do here, as it would replace the hub the observer listens to. The
    // observer is then created before the first unlock, since it reports what it has heard and not
    // what the shop already owns.
    Shop();
    ShopUnlockObserver* observer = ShopUnlockObserver::Create("DefaultModeTargetsFactory");
    EXPECT_EQ(observer->gameObject()->name(), "ShopUnlockObserver_DefaultModeTargetsFactory");

    for (const TargetType type : shipped->TargetsUnlockedByDefault()) {
        // Each call succeeds, so the shop lists the default targets as locked and does not grant
        // them by itself.
        EXPECT_TRUE(shop->TryUnlockItem(InventoryItemType::Target, type, false));
    }
    shop->TryUnlockItem(CannonSkinType::Gold, false);
    EXPECT_EQ(ShopServiceExtension::GetUnlockedCount(*shop, InventoryItemType::Target),
              shipped->TargetsUnlockedByDefault().size());
    EXPECT_EQ(ShopServiceExtension::GetUnlockedCount(*shop, InventoryItemType::Cannon), 1U);
    // Owning just the default targets does not count as a target unlock. The answer turns true
    // below, once Common_Target_XL joins them.
    EXPECT_FALSE(ShopServiceExtension::DidTargetsUnlockHappen(*shop));
    EXPECT_EQ(observer->GetUnlockedItems(InventoryItemType::Target).size(), shipped->TargetsUnlockedByDefault().size());
    EXPECT_EQ(NamesOf(observer->GetUnlockedItems(InventoryItemType::Cannon)), (Names{"Cannon_Gold"}));

    // Clears what the observer collected and nothing in the shop, so afterwards it reports one
    // target while the shop still counts the earlier ones as unlocked.
    observer->Clear();
    shop->TryUnlockItem(InventoryItemType::Target, TargetType::Common_Target_XL, false);
    EXPECT_TRUE(ShopServiceExtension::DidTargetsUnlockHappen(*shop));
    EXPECT_EQ(NamesOf(ShopServiceExtension::GetUnlockedItems(*shop, InventoryItemType::Target)).back(),
              "Target_Common_Target_XL");
    EXPECT_EQ(NamesOf(observer->GetUnlockedItems(InventoryItemType::Target)), (Names{"Target_Common_Target_XL"}));
    EXPECT_TRUE(observer->GetUnlockedItems(InventoryItemType::Cannon).empty());

    observer->SetEnabled(false);
    shop->TryUnlockItem(CannonSkinType::Moon, false);
    EXPECT_TRUE(observer->GetUnlockedItems(InventoryItemType::Cannon).empty()) << "a disabled observer records nothing";
}

TEST_F(ShopServiceTest, TheShippedUnlockOrderIsWalkedWholeByStars) {
    Brindle::Testing::UseShippedResources();
    auto& hub = Brindle::Data::DataHub::Instance();
    ASSERT_NE(hub.Shop(), nullptr);
    player = std::make_shared<PlayerDataServiceImpl>(prefs, events);
    currencies = std::make_shared<CurrencyServiceImpl>(prefs, events);
    inventory = std::make_shared<InventoryService>(prefs);
    // Built without the two data arguments, so the shop uses the shipped data; Shop() would pass
    // in the small data of the fixture.
    shop = std::make_shared<ShopService>(inventory, player, currencies, events);
    const auto& order = hub.Shop()->UnlockOrder();
    std::int32_t total = 0;
    for (const auto& entry : order) {
        ASSERT_NE(entry, nullptr);
        // An entry missing from the catalogue would be passed over silently when stars are spent,
        // so it is caught here by name. It must also start locked, or the sum of costs would be
        // too high.
        const auto catalogueEntry =
            Entry(entry->CreateInventoryItem()->ItemType(), entry->CreateInventoryItem()->AsEnum());
        ASSERT_NE(catalogueEntry, nullptr) << entry->CreateInventoryItem()->ToString();
        EXPECT_FALSE(catalogueEntry->IsUnlocked);
        total += entry->Cost();
    }
    const auto targets = hub.Targets()->TargetsUnlockedByDefault();
    // The sum is right as long as no target is both a default and in the unlock order, because the
    // catalogue lists such a target once.
    EXPECT_EQ(shop->GetItems(InventoryItemType::Target).size(),
              targets.size() +
                  static_cast<std::size_t>(std::count_if(order.begin(), order.end(), [](const auto& entry) {
                      return entry->CreateInventoryItem()->ItemType() == InventoryItemType::Target;
                  })));

    RecordShopEvents();
    // Two stars more than the whole order costs, so the last entry is paid in full and exactly 2
    // remain.
    currencies->EarnStars(total + 2);
    const auto progress = shop->ProgressUnlockItems(total + 2);
    EXPECT_EQ(shopEvents.size(), order.size());
    EXPECT_EQ(currencies->GetStars(), 2);
    EXPECT_FALSE(shop->HasLockedItems());
    // The order ran out: the bar shows the last two entries full.
    ASSERT_EQ(progress.size(), 2U);
    EXPECT_EQ(progress[0].unlockItem, order[order.size() - 2]);
    EXPECT_EQ(progress[1].unlockItem, order.back());
    EXPECT_EQ(progress[1].endStarsCount, order.back()->Cost());
}

// [SECTION] A new run

TEST_F(ShopServiceTest, WhatTheShopStoredIsThereAfterTheStoreIsOpenedAgain) {
    const TestSupport::TempDirectory folder;
    const std::string file = folder / "prefs.sqlite3";
    shopData->unlockOrder = {Unlock(GrinderSkinType::Blue, 2), Unlock(TargetType::Common_Target_XL, 3)};
    // Replaces the in-memory store for the rest of the test; TearDown puts back the one from
    // before SetUp.
    Engine::PlayerPrefs::SetStore(Engine::PrefsStore::OpenFile(file));
    Shop();
    currencies->EarnStars(6);
    // Blue takes 2 and the target 3 of the 6 stars, which leaves the 1 expected after reopening.
    shop->ProgressUnlockItems(6);
    shop->TryUnlockItem(CannonSkinType::Gold, true);
    // Writes pending changes to the file before a second store opens it.
    Engine::PlayerPrefs::Save();

    // A new store on the same file, followed by new services, so the values checked below can come
    // from the file alone.
    Engine::PlayerPrefs::SetStore(Engine::PrefsStore::OpenFile(file));
    Shop();
    EXPECT_EQ(NamesOf(ShopServiceExtension::GetUnlockedItems(*shop, InventoryItemType::Grinder)),
              (Names{"Grinder_Blue"}));
    EXPECT_EQ(NamesOf(ShopServiceExtension::GetUnlockedItems(*shop, InventoryItemType::Target)),
              (Names{"Target_Common_Target_XL"}));
    EXPECT_TRUE(shop->IsItemSelected(*Entry(InventoryItemType::Cannon, CannonSkinType::Gold)));
    EXPECT_EQ(currencies->GetStars(), 1);
    EXPECT_FALSE(shop->HasLockedItems());
    EXPECT_FALSE(shop->HasNewItems());
}

} // namespace
