/*
 * Finds the shop icon of an inventory item. LoadIcon takes a shop item, reads the enum value
 * inside it and passes it to the loader for that enum type; the loaders can also be called
 * directly. Each loader gets its path from a Get function, and these meet in IconPath, which joins
 * root, prefix, folder and name. Grindables and grinders take their names from tables, cannons and
 * targets straight from the enumerator's name.
 */
#include "game/services/assets/ShopAssetService.h"

#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

namespace Gx::Services::Assets {

using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;

namespace {

// Joins the parts of an icon's path: Grinder with "Crystal_00" gives the textures root, Prefix and
// then "Grinders_Crystal_00". A kind missing from the folder table makes at() throw
// std::out_of_range.
std::string IconPath(InventoryItemType kind, const std::string& name) {
    const auto& folders = ShopAssetService::TypeToItemType();
    return std::string(AssetServiceBase::TexturesRoot) + std::string(ShopAssetService::Prefix) + folders.at(kind) +
           "_" + name;
}

} // namespace

const std::map<InventoryItemType, std::string>& ShopAssetService::TypeToItemType() {
    static const std::map<InventoryItemType, std::string> table{{InventoryItemType::Cannon, "Cannons"},
                                                                {InventoryItemType::Grindable, "Grindables"},
                                                                {InventoryItemType::Grinder, "Grinders"},
                                                                {InventoryItemType::Target, "Targets"}};
    return table;
}

const std::map<GrindableType, std::string>& ShopAssetService::TypeToGrindable() {
    // The lambda runs once, on the first call, and the finished table is then kept as a constant
    // for the life of the program.
    static const std::map<GrindableType, std::string> table = [] {
        // Every grindable's icon is its name with "_00", but for the names that already carry their number and
        // the themed ones, whose icons are named by theme.
        const std::map<GrindableType, std::string> own{
            {GrindableType::Crystal_00, "Crystal_00"},
            {GrindableType::Bark_00, "Bark_00"},
            {GrindableType::Bark_01, "Bark_01"},
            {GrindableType::Rocket_00, "Rocket_00"},
            {GrindableType::Rocket_01, "Rocket_01"},
            {GrindableType::KitchenBanana, "Kitchen_Banana_00"},
            {GrindableType::KitchenMarshmallow, "Kitchen_Marshmallow_00"},
            {GrindableType::KitchenSausage, "Kitchen_Sausage_00"},
            {GrindableType::KitchenZucchini, "Kitchen_Zucchini_00"},
            {GrindableType::PiratesLeg, "Pirates_Leg_00"},
            {GrindableType::PiratesHook, "Pirates_Hook_00"},
        };
        std::map<GrindableType, std::string> built;
        // Walking the declared enumerators gives a newly added grindable an entry without a change
        // here, provided its icon follows the "_00" rule; otherwise it needs a line in the list
        // above.
        for (const auto& entry : Runtime::EnumInfoOf<GrindableType>().Declared()) {
            const auto type = static_cast<GrindableType>(entry.value);
            // None is left out, so looking it up fails instead of yielding a path.
            if (type == GrindableType::None) {
                continue;
            }
            const auto special = own.find(type);
            // KitchenBanana is in the list and becomes "Kitchen_Banana_00"; a type that is not
            // there gets its enumerator's name plus "_00". If two enumerators share a value,
            // emplace keeps the first one met.
            built.emplace(type, special != own.end() ? special->second : std::string(entry.name) + "_00");
        }
        return built;
    }();
    return table;
}

// Written out by hand because the names follow no single rule: the plain colours have no number,
// while the last four end in "_00". A new skin needs an entry here before its icon can be loaded.
const std::map<GrinderSkinType, std::string>& ShopAssetService::TypeToGrinder() {
    static const std::map<GrinderSkinType, std::string> table{
        {GrinderSkinType::Purple, "Purple"},
        {GrinderSkinType::Brown, "Brown"},
        {GrinderSkinType::Blue, "Blue"},
        {GrinderSkinType::Green, "Green"},
        {GrinderSkinType::Red, "Red"},
        {GrinderSkinType::Yellow, "Yellow"},
        {GrinderSkinType::Crystal, "Crystal_00"},
        {GrinderSkinType::LightBlue, "LightBlue_00"},
        {GrinderSkinType::Space, "Space_00"},
        {GrinderSkinType::SpaceTurquoise, "SpaceTurquoise_00"},
    };
    return table;
}

std::string ShopAssetService::GetCannonIconPath(CannonSkinType type) {
    // The enumerator's name is itself the end of the path, so renaming a cannon skin also changes
    // the icon file that is looked for.
    return IconPath(InventoryItemType::Cannon, Runtime::EnumName(type));
}

std::string ShopAssetService::GetGrindableIconPath(GrindableType type) {
    return IconPath(InventoryItemType::Grindable, Lookup(TypeToGrindable(), type));
}

std::string ShopAssetService::GetGrinderIconPath(GrinderSkinType type) {
    return IconPath(InventoryItemType::Grinder, Lookup(TypeToGrinder(), type));
}

std::string ShopAssetService::GetTargetIconPath(TargetType type) {
    // As with cannons, the target's enumerator name must match its icon file.
    return IconPath(InventoryItemType::Target, Runtime::EnumName(type));
}

std::shared_ptr<Engine::Sprite> ShopAssetService::LoadCannonIcon(CannonSkinType type) const {
    return LoadSprite(GetCannonIconPath(type));
}

std::shared_ptr<Engine::Sprite> ShopAssetService::LoadGrindableIcon(GrindableType type) const {
    return LoadSprite(GetGrindableIconPath(type));
}

std::shared_ptr<Engine::Sprite> ShopAssetService::LoadGrinderIcon(GrinderSkinType type) const {
    return LoadSprite(GetGrinderIconPath(type));
}

std::shared_ptr<Engine::Sprite> ShopAssetService::LoadTargetIcon(TargetType type) const {
    return LoadSprite(GetTargetIconPath(type));
}

// Fails with InvalidOperationError when the item is absent or of a kind without icons. A picture
// that cannot be found is left to LoadSprite's own result.
std::shared_ptr<Engine::Sprite> ShopAssetService::LoadIcon(const ShopItem& item) const {
    if (item.InventoryItem == nullptr) {
        throw Runtime::InvalidOperationError("The shop item has no inventory item.");
    }
    // The kind is checked before AsEnum is called, so an item whose kind has no enum is refused
    // with a message that names it.
    if (InventoryItem::ItemTypeToEnum().count(item.InventoryItem->ItemType()) == 0) {
        throw Runtime::InvalidOperationError("The shop item " + item.InventoryItem->ToString() + " has no icon kind.");
    }
    // From here the type of the enum held in the value picks the loader, not ItemType. Is must
    // succeed before As reads the value as that type.
    const EnumValue value = item.InventoryItem->AsEnum();
    if (value.Is<CannonSkinType>()) {
        return LoadCannonIcon(value.As<CannonSkinType>());
    }
    if (value.Is<GrindableType>()) {
        return LoadGrindableIcon(value.As<GrindableType>());
    }
    if (value.Is<GrinderSkinType>()) {
        return LoadGrinderIcon(value.As<GrinderSkinType>());
    }
    if (value.Is<TargetType>()) {
        return LoadTargetIcon(value.As<TargetType>());
    }
    // Reached when the kind has an enum but it is none of the four above; a new kind with icons
    // needs its own branch before this line.
    throw Runtime::InvalidOperationError("The shop item " + item.InventoryItem->ToString() + " has no icon kind.");
}

} // namespace Gx::Services::Assets
