#pragma once
// InventoryItem: one thing the player can own, and the one type that names the shop's catalogue entries, the chest
// prizes and the entries of the star unlock order: a kind (InventoryItemType) and a value (EnumValue: an enumeration
// value with its enumeration). Immutable once built; the services share items as std::shared_ptr<const
// InventoryItem>, so the owned instance can be told from an equal one.
//
// - ItemTypeToEnum: the kind's enumeration: Cannon CannonSkinType, Grindable GrindableType, Grinder GrinderSkinType,
//   Target TargetType; None has none. The item does not check that its value is of its kind's enumeration.
// - AsEnum() reads the stored integer as a value of the kind's enumeration (the value's own enumeration is not
//   consulted); AsEnum(kind, integer) makes such a value; both fail with Runtime::KeyNotFoundError for a kind without
//   an enumeration. AsCannonSkin() ... AsTarget() read the integer as that enumeration, whatever the kind.
// - Equal items have equal kinds and equal values (same enumeration, same integer); GetHashCode() is the kind's
//   integer plus the value's (wrapping), so (Cannon, 3) and (Grinder, 1) share 4 without being equal.
// - ToString(): "<kind name>_<value name>" (Cannon_Star), the digits standing for a value its enumeration does not
//   name (Cannon_999); also the reward name of the chest and video analytics.
//
// Thread: any (immutable); the tables are built on first use, thread-safe.

#include "game/services/CannonSkinType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/TargetType.h"
#include "game/services/inventory/EnumValue.h"
#include "game/services/inventory/InventoryItemType.h"

#include <cstdint>
#include <map>
#include <string>

namespace Gx::Services {

class InventoryItem final {
public:
    // Fails with Runtime::ArgumentError "itemEnum" when the value is empty.
    InventoryItem(InventoryItemType itemType, EnumValue itemEnum);

    static const std::map<InventoryItemType, const Runtime::EnumInfo*>& ItemTypeToEnum();

    InventoryItemType ItemType() const noexcept { return itemType; }
    // The value as it was given, with its own enumeration.
    const EnumValue& ItemEnum() const noexcept { return itemEnum; }

    EnumValue AsEnum() const { return AsEnum(itemType, itemEnum.Value()); }
    static EnumValue AsEnum(InventoryItemType itemType, std::int32_t enumInt);

    Brindle::Upgrade::CannonSkinType AsCannonSkin() const noexcept {
        return itemEnum.As<Brindle::Upgrade::CannonSkinType>();
    }
    Brindle::Upgrade::GrinderSkinType AsGrinderSkin() const noexcept {
        return itemEnum.As<Brindle::Upgrade::GrinderSkinType>();
    }
    Brindle::Grinding::GrindableType AsGrindable() const noexcept {
        return itemEnum.As<Brindle::Grinding::GrindableType>();
    }
    Brindle::ShootingGallery::Targets::TargetType AsTarget() const noexcept {
        return itemEnum.As<Brindle::ShootingGallery::Targets::TargetType>();
    }

    bool Equals(const InventoryItem& other) const noexcept {
        return this == &other || (itemType == other.itemType && itemEnum == other.itemEnum);
    }
    friend bool operator==(const InventoryItem& a, const InventoryItem& b) noexcept { return a.Equals(b); }

    std::int32_t GetHashCode() const noexcept;
    std::string ToString() const;

private:
    EnumValue itemEnum;
    InventoryItemType itemType;
};

} // namespace Gx::Services
