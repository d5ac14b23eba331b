#pragma once
// InventoryService: IInventoryService over the prefs service.
//
// Stored form: "inventory_items" holds a JSON array of texts, one per owned item in acquisition order, each the
// kind's integer, "_" and the value's integer in decimal (a cannon Star is "1_1", a target Common_Target_M "4_12").
// Reading accepts the kind by its exact name as well ("Cannon_1") and ignores pieces after the second ("1_1_x").
// No key or an empty text is an empty inventory.
//
// Damaged stored text does not stop the game: an element that is not such a text (no kind, a kind without values
// such as 0 or 7, a missing or non-decimal value, letter case that names no kind, a non-text element) or that
// repeats an earlier item is skipped, and text that is no JSON array of texts yields no items at all. When anything
// was skipped, the stored text is first kept unchanged under "inventory_items_backup" (the latest damaged text
// replaces an earlier one), a warning naming what was skipped is logged, and the items that were read are stored
// back under "inventory_items", so the damage is reported once and the next start reads a clean list. A value that
// its enumeration does not name ("1_999") is an item like any other.
//
// Thread: the main thread only.

#include "game/services/IPrefsService.h"
#include "game/services/inventory/IInventoryService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gx::Services {

class InventoryService final : public IInventoryService {
public:
    BRINDLE_OBJECT(InventoryService)

    explicit InventoryService(std::shared_ptr<IPrefsService> prefs);

    void Load() override;
    void Save() override;
    const std::vector<InventoryItemPtr>& GetAllItems() override;
    std::vector<InventoryItemPtr> GetItems(InventoryItemType itemType) override;
    bool TryAddItem(const InventoryItemPtr& item, bool save) override;
    bool HasItem(const InventoryItem& item) override;
    InventoryItemPtr TryRemoveItem(const InventoryItem& item, bool save) override;

private:
    std::vector<InventoryItemPtr>& GetItemsCache();
    InventoryItemPtr GetSameItem(const InventoryItem& item);
    static std::string ItemToString(const InventoryItem& item);
    // The item of one stored element; throws (the kind of error says what is wrong) when the text is none.
    static InventoryItemPtr StringToItem(std::string_view text);

    std::shared_ptr<IPrefsService> prefs;
    std::vector<InventoryItemPtr> itemsCache;
    bool loaded = false;
};
BRINDLE_TYPE(InventoryService, "Gx.Services", "InventoryService", Bases<IInventoryService>);

} // namespace Gx::Services
