/*
 * Keeps the owned items in memory and stores them as a JSON array of strings, each holding a
 * kind's integer and a value's integer. Queries and changes reach the list through GetItemsCache,
 * which loads it on first use; changes stay in memory until Save. Load tolerates damaged text: it
 * keeps the elements it can read, copies the old text to the backup key, logs a warning and writes
 * the surviving items back.
 */
#include "game/services/inventory/InventoryService.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "game/services/PrefsKeys.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

namespace Gx::Services {

namespace {

namespace Keys = Constants::PrefsKeys::Inventory;
using Engine::Json::JsonValue;

// What one reading of the stored text gave: the items, and why the rest could not be read.
struct ReadItems {
    std::vector<InventoryItemPtr> items;
    std::vector<std::string> skipped;
};

// At most this many reasons are written into the warning; the count names the rest.
constexpr std::size_t kReasonsLogged = 3;

// Shortens long text for the warning: 41 characters come out as the first 40 followed by dots.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

std::string Reason(const std::exception& error) {
    const auto* known = dynamic_cast<const Runtime::Error*>(&error);
    // An error with no message is described by its kind name, so the warning does not show an
    // empty reason.
    if (known != nullptr && known->Message().empty()) {
        return std::string(known->KindName());
    }
    return Runtime::DescribeError(error);
}

} // namespace

InventoryService::InventoryService(std::shared_ptr<IPrefsService> prefs) : prefs(std::move(prefs)) {
    if (this->prefs == nullptr) {
        throw Runtime::ArgumentNullError("prefs");
    }
}

// Splits at each underscore and uses the first two pieces; further ones are ignored, so "1_3_7"
// reads like "1_3". Failures are thrown, and Load turns them into skipped entries.
InventoryItemPtr InventoryService::StringToItem(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t split = text.find('_', start);
        pieces.push_back(text.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
        if (split == std::string_view::npos) {
            break;
        }
        start = split + 1;
    }
    const auto kind = Runtime::TryParseEnum<InventoryItemType>(pieces[0]);
    if (!kind) {
        throw Runtime::InvalidOperationError("");
    }
    if (pieces.size() < 2) {
        throw Runtime::ArgumentOutOfRangeError("index", "The element has no value after its kind.");
    }
    const auto value = Runtime::ParseInteger<std::int32_t>(pieces[1]);
    // AsEnum throws for a kind without an enumeration, so an entry of kind None is skipped on
    // loading too.
    return std::make_shared<const InventoryItem>(*kind, InventoryItem::AsEnum(*kind, value));
}

// A Cannon item with value 3 becomes "1_3". The value's own enumeration is not written, so reading
// back gives the kind's enumeration. AsEnum throws for kind None, which makes Save fail before it
// writes anything.
std::string InventoryService::ItemToString(const InventoryItem& item) {
    return std::to_string(static_cast<std::int32_t>(item.ItemType())) + "_" + std::to_string(item.AsEnum().Value());
}

void InventoryService::Load() {
    const std::optional<std::string> text = prefs->GetString(Keys::Items, std::nullopt);
    // Missing or empty text counts as an ordinary empty inventory, with no backup and no warning.
    if (!text || text->empty()) {
        itemsCache.clear();
        loaded = true;
        return;
    }
    ReadItems read;
    JsonValue array;
    try {
        array = Engine::Json::JsonReader::Parse(*text);
    } catch (const std::exception& error) {
        read.skipped.push_back("the text is no JSON (" + Reason(error) + ")");
    }
    // A failed parse has already given its reason; the first test keeps the untouched value from
    // adding a second one.
    if (read.skipped.empty() && !array.IsArray()) {
        read.skipped.push_back("the text is " + std::string(array.KindName()) + ", not an array");
    }
    if (array.IsArray()) {
        for (const JsonValue& element : array.AsArray()) {
            if (!element.IsString()) {
                read.skipped.push_back("an element is " + std::string(element.KindName()));
                continue;
            }
            InventoryItemPtr item;
            try {
                item = StringToItem(element.AsString());
            } catch (const std::exception& error) {
                read.skipped.push_back(Quote(element.AsString()) + " (" + Reason(error) + ")");
                continue;
            }
            // Keeps the first of equal entries, so the list holds no duplicates after loading, the
            // same rule TryAddItem keeps.
            if (std::any_of(read.items.begin(), read.items.end(),
                            [&item](const InventoryItemPtr& owned) { return owned->Equals(*item); })) {
                read.skipped.push_back(Quote(element.AsString()) + " (listed twice)");
                continue;
            }
            read.items.push_back(std::move(item));
        }
    }
    itemsCache = std::move(read.items);
    // Must be set before the Save below: Save asks GetItemsCache for the list, which would
    // otherwise call Load again without end.
    loaded = true;
    if (read.skipped.empty()) {
        return;
    }
    // Must come before Save, which overwrites the stored text. A later damaged load replaces this
    // backup.
    prefs->SetString(Keys::ItemsBackup, *text);
    std::string message =
        "[InventoryService] The stored \"" + std::string(Keys::Items) + "\" could not be read whole: ";
    for (std::size_t i = 0; i < read.skipped.size() && i < kReasonsLogged; ++i) {
        message += (i == 0 ? "" : ", ") + read.skipped[i];
    }
    // Five skipped entries give three reasons and " and 2 more".
    if (read.skipped.size() > kReasonsLogged) {
        message += " and " + std::to_string(read.skipped.size() - kReasonsLogged) + " more";
    }
    const std::size_t count = itemsCache.size();
    message += ". What was read is stored back (" + std::to_string(count) + (count == 1 ? " item" : " items") +
               "); the old text is kept under \"" + std::string(Keys::ItemsBackup) + "\".";
    Engine::Debug::LogWarning(message);
    Save();
}

void InventoryService::Save() {
    JsonValue array = JsonValue::MakeArray();
    // Going through GetItemsCache makes a Save on a fresh service read the stored items first, so
    // it does not replace them with an empty list.
    for (const InventoryItemPtr& item : GetItemsCache()) {
        array.Push(JsonValue(ItemToString(*item)));
    }
    prefs->SetString(Keys::Items, Engine::Json::JsonWriter::Write(array));
}

std::vector<InventoryItemPtr>& InventoryService::GetItemsCache() {
    if (!loaded) {
        Load();
    }
    return itemsCache;
}

// Compares by value but returns the owned instance, which TryRemoveItem needs to find the entry
// and hand it back.
InventoryItemPtr InventoryService::GetSameItem(const InventoryItem& item) {
    const auto& cache = GetItemsCache();
    const auto found = std::find_if(cache.begin(), cache.end(),
                                    [&item](const InventoryItemPtr& owned) { return owned->Equals(item); });
    return found == cache.end() ? nullptr : *found;
}

const std::vector<InventoryItemPtr>& InventoryService::GetAllItems() {
    return GetItemsCache();
}

std::vector<InventoryItemPtr> InventoryService::GetItems(InventoryItemType itemType) {
    std::vector<InventoryItemPtr> items;
    for (const InventoryItemPtr& item : GetItemsCache()) {
        if (item->ItemType() == itemType) {
            items.push_back(item);
        }
    }
    return items;
}

bool InventoryService::TryAddItem(const InventoryItemPtr& item, bool save) {
    if (item == nullptr) {
        throw Runtime::ArgumentNullError("item");
    }
    if (GetSameItem(*item) != nullptr) {
        return false;
    }
    // The list holds the caller's instance, not a copy. Growing it can invalidate iterators taken
    // from GetAllItems.
    GetItemsCache().push_back(item);
    if (save) {
        Save();
    }
    return true;
}

bool InventoryService::HasItem(const InventoryItem& item) {
    return GetSameItem(item) != nullptr;
}

InventoryItemPtr InventoryService::TryRemoveItem(const InventoryItem& item, bool save) {
    InventoryItemPtr owned = GetSameItem(item);
    if (owned == nullptr) {
        return nullptr;
    }
    auto& cache = GetItemsCache();
    // This search compares pointers. The pointer has just come from the same list, so it is found
    // and erase gets a valid position.
    cache.erase(std::find(cache.begin(), cache.end(), owned));
    if (save) {
        Save();
    }
    return owned;
}

} // namespace Gx::Services
