/*
 * Translates target generation's requests into shop service calls for the Target item type, and
 * turns the shop items that come back into TargetType values. Ownership is held by the injected
 * service, while the unlock record sits in a function-local static shared by every ShopTargets
 * instance. Until a record has been created, reading it gives an empty list and clearing it does
 * nothing.
 */
#include "game/play/targets/ShopTargets.h"

#include "engine/core/Ref.h"
#include "game/services/shop/IShopService.h"
#include "game/services/shop/ShopServiceExtension.h"
#include "game/services/shop/ShopUnlockObserver.h"

namespace Brindle::ShootingGallery::Targets {

namespace {

using Gx::Services::InventoryItemType;

// The one record of the run: it outlives levels and factories.
Engine::Ref<Gx::Services::ShopUnlockObserver>& UnlockObserver() {
    static Engine::Ref<Gx::Services::ShopUnlockObserver> observer;
    return observer;
}

std::vector<TargetType> TargetTypesOf(const std::vector<Gx::Services::ShopItemPtr>& items) {
    std::vector<TargetType> types;
    types.reserve(items.size());
    for (const auto& item : items) {
        // Each item must carry an InventoryItem, which is dereferenced here; the input order is
        // kept.
        types.push_back(item->InventoryItem->AsEnum().As<TargetType>());
    }
    return types;
}

} // namespace

ShopTargets::ShopTargets(std::shared_ptr<Gx::Services::IShopService> shop) : shopService(std::move(shop)) {}

std::vector<TargetType> ShopTargets::GetUnlockedTargets() {
    return TargetTypesOf(Gx::Services::ShopServiceExtension::GetUnlockedItems(*shopService, InventoryItemType::Target));
}

void ShopTargets::UnlockTarget(TargetType type) {
    // Nothing is reported back when the shop refuses, so a caller that must know reads
    // GetUnlockedTargets again, as TargetTypesPoolFactory::Create does.
    shopService->TryUnlockItem(InventoryItemType::Target, Gx::Services::EnumValue(type), false);
}

void ShopTargets::ResetNewTargets() {
    shopService->ResetNewItems(InventoryItemType::Target);
}

bool ShopTargets::HasUnlockRecord() {
    return static_cast<bool>(UnlockObserver());
}

void ShopTargets::CreateUnlockRecord(std::string_view name) {
    // Replaces the shared handle, so later reads and clears go to the new observer.
    UnlockObserver() = Gx::Services::ShopUnlockObserver::Create(name);
}

std::vector<TargetType> ShopTargets::RecordedTargetUnlocks() {
    const auto& observer = UnlockObserver();
    return observer ? TargetTypesOf(observer->GetUnlockedItems(InventoryItemType::Target)) : std::vector<TargetType>{};
}

void ShopTargets::ClearUnlockRecord() {
    if (const auto& observer = UnlockObserver()) {
        observer->Clear();
    }
}

} // namespace Brindle::ShootingGallery::Targets
