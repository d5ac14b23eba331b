#pragma once
// ShopAssetService: the shop's icons at "Textures/" + Prefix + the kind's folder name (TypeToItemType) + "_" + the
// value's name: a cannon skin's and a target's enum name, TypeToGrindable's and TypeToGrinder's entries for
// grindables and grinder skins ("Textures/Shop/Shop_Icons_Grinders_Crystal_00"). LoadIcon(item) picks the loader by
// the enumeration of the item's AsEnum(); an item of none of the four kinds fails with
// Runtime::InvalidOperationError. A grindable or grinder skin without an entry (None, the bonus grinder skins)
// fails with the missing-key error and loads nothing; a missing picture gives none.
//
// Thread: the main thread only.

#include "game/services/CannonSkinType.h"
#include "game/services/GrindableType.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/TargetType.h"
#include "game/services/assets/AssetServiceBase.h"
#include "game/services/inventory/InventoryItemType.h"
#include "game/services/shop/ShopItem.h"

#include <map>
#include <string>
#include <string_view>

namespace Gx::Services::Assets {

class ShopAssetService final : public AssetServiceBase {
public:
    static constexpr std::string_view Prefix = "Shop/Shop_Icons_";

    explicit ShopAssetService(std::shared_ptr<TemplatePool> pool = nullptr) : AssetServiceBase(std::move(pool)) {}

    static const std::map<InventoryItemType, std::string>& TypeToItemType();
    static const std::map<Brindle::Grinding::GrindableType, std::string>& TypeToGrindable();
    static const std::map<Brindle::Upgrade::GrinderSkinType, std::string>& TypeToGrinder();

    static std::string GetCannonIconPath(Brindle::Upgrade::CannonSkinType type);
    static std::string GetGrindableIconPath(Brindle::Grinding::GrindableType type);
    static std::string GetGrinderIconPath(Brindle::Upgrade::GrinderSkinType type);
    static std::string GetTargetIconPath(Brindle::ShootingGallery::Targets::TargetType type);

    std::shared_ptr<Engine::Sprite> LoadCannonIcon(Brindle::Upgrade::CannonSkinType type) const;
    std::shared_ptr<Engine::Sprite> LoadGrindableIcon(Brindle::Grinding::GrindableType type) const;
    std::shared_ptr<Engine::Sprite> LoadGrinderIcon(Brindle::Upgrade::GrinderSkinType type) const;
    std::shared_ptr<Engine::Sprite> LoadTargetIcon(Brindle::ShootingGallery::Targets::TargetType type) const;
    std::shared_ptr<Engine::Sprite> LoadIcon(const ShopItem& item) const;
};

} // namespace Gx::Services::Assets
