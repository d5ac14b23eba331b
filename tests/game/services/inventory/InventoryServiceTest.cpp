/*
 * Exercises the inventory through the text it keeps in preferences, and then the item type on its
 * own. Each fixture test runs on an in-memory store with a log sink attached, so stored text,
 * backup and warnings can be compared exactly. A second service built over the same preferences
 * plays the part of a restart, which shows what really survived in storage. Damaged text is the
 * main subject: readable elements are kept, the original goes to a backup key and the cleaned list
 * replaces it.
 */
#include "game/services/inventory/InventoryService.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CustomPrefsService.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Gx::Services;
using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;

constexpr const char* kItems = "inventory_items";
constexpr const char* kBackup = "inventory_items_backup";

InventoryItemPtr Item(InventoryItemType kind, EnumValue value) {
    return std::make_shared<const InventoryItem>(kind, value);
}

// Turns items into text in list order, so comparisons cover both content and order without
// depending on which instances are held.
std::vector<std::string> Names(const std::vector<InventoryItemPtr>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const auto& item : items) {
        names.push_back(item->ToString());
    }
    return names;
}

// Replaces the process-wide preferences store and adds a log sink for the length of one test; both
// have to be undone, or later tests would see them.
class InventoryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetStore hands back the store it replaces, which TearDown needs to restore it.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::Debug::AddSink(log);
    }
    void TearDown() override {
        Engine::Debug::RemoveSink(log);
        Engine::PlayerPrefs::SetStore(previous);
    }

    // The stored text, or none without the key (an empty text is kept apart from no key).
    std::optional<std::string> Stored(const char* key) {
        return prefs->HasKey(key) ? prefs->GetString(key, std::string()) : std::nullopt;
    }

    std::shared_ptr<Engine::PrefsStore> previous;
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    // Constructed with the fixture, so before SetUp installs the in-memory store; the tests use it
    // only afterwards.
    std::shared_ptr<CustomPrefsService> prefs = std::make_shared<CustomPrefsService>();
};

TEST_F(InventoryServiceTest, OwnedItemsAreStoredAsKindAndValueNumbersInAcquisitionOrderAndReadBack) {
    InventoryService inventory(prefs);
    EXPECT_TRUE(inventory.GetAllItems().empty());
    EXPECT_FALSE(prefs->HasKey(kItems)) << "reading an empty inventory stores nothing";
    inventory.TryAddItem(Item(InventoryItemType::Cannon, CannonSkinType::Star), true);
    inventory.TryAddItem(Item(InventoryItemType::Grindable, GrindableType::DarkBark), true);
    inventory.TryAddItem(Item(InventoryItemType::Grinder, GrinderSkinType::Purple), true);
    inventory.TryAddItem(Item(InventoryItemType::Target, TargetType::Common_Target_M), true);
    // Integers without a named enumerator, negative ones included, are legal values: they are
    // stored as they are and appear as numbers in the item's text.
    inventory.TryAddItem(Item(InventoryItemType::Cannon, static_cast<CannonSkinType>(999)), true);
    inventory.TryAddItem(Item(InventoryItemType::Grinder, static_cast<GrinderSkinType>(-3)), true);
    // Each element is the kind's number, an underscore and the value's number: "2_8" is kind 2
    // (Grindable) with value 8 (DarkBark).
    EXPECT_EQ(Stored(kItems), R"(["1_1","2_8","3_1","4_12","1_999","3_-3"])");

    // A new service over the same preferences can know these items only from the stored text.
    InventoryService restarted(prefs);
    EXPECT_EQ(Names(restarted.GetAllItems()),
              (std::vector<std::string>{"Cannon_Star", "Grindable_DarkBark", "Grinder_Purple", "Target_Common_Target_M",
                                        "Cannon_999", "Grinder_-3"}));
    EXPECT_EQ(restarted.GetAllItems()[1]->AsGrindable(), GrindableType::DarkBark);
    EXPECT_EQ(Names(restarted.GetItems(InventoryItemType::Cannon)),
              (std::vector<std::string>{"Cannon_Star", "Cannon_999"}));
    EXPECT_FALSE(prefs->HasKey(kBackup));
    EXPECT_TRUE(log->Messages(Engine::LogType::Warning).empty());
}

// Stored texts as another version or a damaged store may leave them: what is read, and what is stored afterwards.
TEST_F(InventoryServiceTest, StoredTextIsReadElementByElementAndDamageIsSkippedKeptAsideAndStoredBackClean) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> items;
        // Empty when the text is read whole (nothing is stored back, no backup, no warning).
        std::string storedBack;
        // A fragment that the single warning must contain, either the rejected element with its
        // error or the reason the whole text was refused.
        std::string logged;
    };
    // The kind may be given by number or by its exact name, and pieces after the value are
    // ignored. The value 4294967297 is 2^32 + 1, which would pass for 1 (Star) if it were cut to
    // 32 bits, so it has to be an overflow. Of a repeated item the first position is kept. With
    // four bad elements the warning ends in "and 1 more", so it does not spell out each of them.
    const std::vector<Case> cases{
        {"no key", std::nullopt, {}, "", ""},
        {"an empty text", "", {}, "", ""},
        {"an empty array", "[]", {}, "", ""},
        {"the kind by its name", R"(["Cannon_1"])", {"Cannon_Star"}, "", ""},
        {"pieces after the value", R"(["1_1_x"])", {"Cannon_Star"}, "", ""},
        {"a value without a name", R"(["1_999","4_12"])", {"Cannon_999", "Target_Common_Target_M"}, "", ""},
        {"kind 0", R"(["0_1","2_8"])", {"Grindable_DarkBark"}, R"(["2_8"])", R"("0_1" (KeyNotFoundError)"},
        {"kind 5", R"(["5_1"])", {}, "[]", "KeyNotFoundError"},
        {"no value", R"(["1","3_1"])", {"Grinder_Purple"}, R"(["3_1"])", R"("1" (ArgumentOutOfRangeError)"},
        {"a value that is no number", R"(["1_x"])", {}, "[]", "FormatError"},
        {"a value beyond 32 bits", R"(["1_4294967297"])", {}, "[]", "OverflowError"},
        {"the kind's name in the wrong case", R"(["cannon_1"])", {}, "[]", R"("cannon_1" (InvalidOperationError))"},
        {"an element that is no text", R"(["1_1",7,null])", {"Cannon_Star"}, R"(["1_1"])", "an element is an integer"},
        {"an item twice",
         R"(["1_1","2_8","1_1"])",
         {"Cannon_Star", "Grindable_DarkBark"},
         R"(["1_1","2_8"])",
         "listed twice"},
        {"an object", R"({"1_1":1})", {}, "[]", "not an array"},
        {"a text cut short", R"(["1_1","2_)", {}, "[]", "no JSON"},
        {"four bad elements", R"(["0_1","0_2","0_3","0_4","1_1"])", {"Cannon_Star"}, R"(["1_1"])", "and 1 more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store and one sink, so both are emptied first; otherwise a backup or
        // warning of an earlier case would count for this one.
        prefs->DeleteAll();
        log->Clear();
        // Without a stored text the key stays absent, which is a different case from an empty
        // text.
        if (c.stored) {
            prefs->SetString(kItems, *c.stored);
        }
        InventoryService inventory(prefs);
        EXPECT_EQ(Names(inventory.GetAllItems()), c.items);
        const auto warnings = log->Messages(Engine::LogType::Warning);
        // An empty expectation means the text was left alone. A list from which everything was
        // dropped is stored as "[]", so the two cannot be confused.
        if (c.storedBack.empty()) {
            EXPECT_EQ(Stored(kItems), c.stored);
            EXPECT_FALSE(prefs->HasKey(kBackup));
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        EXPECT_EQ(Stored(kItems), c.storedBack);
        // The backup holds the original text whole, including the elements that could be read.
        EXPECT_EQ(Stored(kBackup), c.stored);
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_NE(warnings[0].find("\"inventory_items\""), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];

        // The damage is reported once: the next start reads the clean text, and what was read can still grow.
        log->Clear();
        InventoryService restarted(prefs);
        EXPECT_EQ(Names(restarted.GetAllItems()), c.items);
        EXPECT_TRUE(log->Messages(Engine::LogType::Warning).empty());
        // No case contains this target, so the addition succeeds each time; its save touches the
        // main key and leaves the backup as it was.
        EXPECT_TRUE(restarted.TryAddItem(Item(InventoryItemType::Target, TargetType::Common_Target_S), true));
        EXPECT_EQ(Stored(kBackup), c.stored);
    }
}

TEST_F(InventoryServiceTest, AnEqualItemCountsAsOwnedWhateverTheInstance) {
    InventoryService inventory(prefs);
    // Kept in a variable so that the removal below can be compared by pointer, not just by value.
    const auto star = Item(InventoryItemType::Cannon, CannonSkinType::Star);
    EXPECT_TRUE(inventory.TryAddItem(star, false));
    EXPECT_FALSE(prefs->HasKey(kItems)) << "an addition without saving stores nothing";
    // Saving writes the whole list, so the item added earlier without saving reaches the store
    // here too.
    EXPECT_TRUE(inventory.TryAddItem(Item(InventoryItemType::Grinder, GrinderSkinType::Purple), true));
    const auto stored = Stored(kItems);
    EXPECT_EQ(stored, R"(["1_1","3_1"])");

    // A separately built but equal item is refused, and the stored text stays the same even though
    // saving was requested.
    EXPECT_FALSE(inventory.TryAddItem(Item(InventoryItemType::Cannon, CannonSkinType::Star), true));
    EXPECT_EQ(Stored(kItems), stored);
    EXPECT_TRUE(inventory.HasItem(InventoryItem(InventoryItemType::Cannon, CannonSkinType::Star)));
    // The same integer of another enumeration, or of another kind, is another item.
    EXPECT_FALSE(inventory.HasItem(InventoryItem(InventoryItemType::Cannon, GrinderSkinType::Purple)));
    EXPECT_FALSE(inventory.HasItem(InventoryItem(InventoryItemType::Grinder, CannonSkinType::Star)));

    // Bound by reference on purpose: the later addition has to show through it, growing it from
    // two items to three.
    const auto& live = inventory.GetAllItems();
    const auto cannons = inventory.GetItems(InventoryItemType::Cannon);
    inventory.TryAddItem(Item(InventoryItemType::Cannon, CannonSkinType::Gold), true);
    EXPECT_EQ(live.size(), 3U) << "the list of all items is the live one";
    EXPECT_EQ(cannons.size(), 1U) << "the list of a kind is a copy";

    // The lookup uses equality, but the result is the very pointer that was added, not the item
    // passed in.
    EXPECT_EQ(inventory.TryRemoveItem(InventoryItem(InventoryItemType::Cannon, CannonSkinType::Star), true), star)
        << "the owned instance is handed back";
    EXPECT_EQ(Stored(kItems), R"(["3_1","1_4"])");
    // Removing something not owned is no error and yields null, unlike adding null, which throws.
    EXPECT_EQ(inventory.TryRemoveItem(InventoryItem(InventoryItemType::Cannon, CannonSkinType::Star), true), nullptr);
    EXPECT_THROW(inventory.TryAddItem(nullptr, true), Runtime::ArgumentNullError);
}

TEST(InventoryItemTest, EqualityHashAndTextForms) {
    const InventoryItem star(InventoryItemType::Cannon, CannonSkinType::Star);
    EXPECT_EQ(star.ToString(), "Cannon_Star");
    EXPECT_EQ(InventoryItem(InventoryItemType::Cannon, static_cast<CannonSkinType>(999)).ToString(), "Cannon_999");
    EXPECT_EQ(star, InventoryItem(InventoryItemType::Cannon, CannonSkinType::Star));
    EXPECT_EQ(star.GetHashCode(), InventoryItem(InventoryItemType::Cannon, CannonSkinType::Star).GetHashCode());
    const InventoryItem three(InventoryItemType::Cannon, CannonSkinType::American);
    const InventoryItem one(InventoryItemType::Grinder, GrinderSkinType::Purple);
    // The hash is the kind's number plus the value: 1 + 3 for this item and 3 + 1 for the next.
    // Equal hashes therefore do not mean equal items, and equality has to compare both parts.
    EXPECT_EQ(three.GetHashCode(), 4);
    EXPECT_EQ(one.GetHashCode(), 4);
    EXPECT_NE(three, one);
    // Kind 4 plus 0x7fffffff passes the largest 32-bit signed integer and has to come out as the
    // negative number with the bits 0x80000003.
    EXPECT_EQ(InventoryItem(InventoryItemType::Target, static_cast<TargetType>(0x7fffffff)).GetHashCode(),
              static_cast<std::int32_t>(0x80000003U))
        << "the sum wraps";

    // AsEnum reads the integer in the kind's enumeration, whatever the value's own.
    const InventoryItem mixed(InventoryItemType::Grinder, CannonSkinType::Speed);
    // Kind and value disagree here: AsEnum follows the kind and finds the grinder name Brown,
    // while ToString keeps the value's own name, Speed.
    EXPECT_TRUE(mixed.AsEnum().Is<GrinderSkinType>());
    EXPECT_EQ(mixed.AsEnum().Name(), "Brown");
    EXPECT_EQ(mixed.ToString(), "Grinder_Speed");

    // The kind None has no enumeration in which an integer could be read, so the static form and
    // the member form both fail the lookup.
    EXPECT_THROW(InventoryItem::AsEnum(InventoryItemType::None, 1), Runtime::KeyNotFoundError);
    EXPECT_THROW(InventoryItem(InventoryItemType::None, CannonSkinType::Star).AsEnum(), Runtime::KeyNotFoundError);
    try {
        // A default-constructed value belongs to no enumeration and is refused by the constructor,
        // with the parameter's name as the whole error text.
        InventoryItem(InventoryItemType::Cannon, EnumValue());
        ADD_FAILURE() << "an item without a value was made";
    } catch (const Runtime::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "itemEnum");
    }
}

} // namespace
