/*
 * Builds inventory items, ties each kind to its enumeration and derives an item's hash and text.
 * AsEnum depends on the table in ItemTypeToEnum, so a new kind needs a row there before integers
 * can be turned into its values.
 */
#include "game/services/inventory/InventoryItem.h"

#include "runtime/Errors.h"

namespace Gx::Services {

InventoryItem::InventoryItem(InventoryItemType itemType, EnumValue itemEnum) : itemEnum(itemEnum), itemType(itemType) {
    // A value without an enumeration would leave ToString with nothing after the underscore.
    if (!this->itemEnum.HasValue()) {
        throw Runtime::ArgumentError("itemEnum", "itemEnum");
    }
}

const std::map<InventoryItemType, const Runtime::EnumInfo*>& InventoryItem::ItemTypeToEnum() {
    static const std::map<InventoryItemType, const Runtime::EnumInfo*> table{
        {InventoryItemType::Cannon, &Runtime::EnumInfoOf<Brindle::Upgrade::CannonSkinType>()},
        {InventoryItemType::Grindable, &Runtime::EnumInfoOf<Brindle::Grinding::GrindableType>()},
        {InventoryItemType::Grinder, &Runtime::EnumInfoOf<Brindle::Upgrade::GrinderSkinType>()},
        {InventoryItemType::Target, &Runtime::EnumInfoOf<Brindle::ShootingGallery::Targets::TargetType>()},
    };
    return table;
}

EnumValue InventoryItem::AsEnum(InventoryItemType itemType, std::int32_t enumInt) {
    const auto& table = ItemTypeToEnum();
    const auto found = table.find(itemType);
    if (found == table.end()) {
        throw Runtime::KeyNotFoundError("The given key '" + Runtime::EnumName(itemType) +
                                        "' was not present in the dictionary.");
    }
    // The integer is not checked against the name table, so an unnamed one such as 999 still gives
    // a value.
    return EnumValue(*found->second, enumInt);
}

// Leaves out the value's enumeration: equal items still hash equally, and items that differ only
// in enumeration collide.
std::int32_t InventoryItem::GetHashCode() const noexcept {
    // The sum wraps as a 32-bit addition does; unsigned arithmetic keeps it defined.
    const auto sum = static_cast<std::uint32_t>(itemType) + static_cast<std::uint32_t>(itemEnum.Value());
    return static_cast<std::int32_t>(sum);
}

std::string InventoryItem::ToString() const {
    return Runtime::EnumName(itemType) + "_" + itemEnum.Name();
}

} // namespace Gx::Services
