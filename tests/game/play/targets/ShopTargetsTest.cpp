#include "game/play/targets/ShopTargets.h"

#include "game/play/targets/TargetTypesPoolFactory.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/TargetsData.h"
#include "game/services/shop/IShopService.h"
#include "tests/game/play/targets/TargetsFixture.h"

namespace Brindle::ShootingGallery::Targets {
namespace {

using Testing::TargetsTest;

TEST_F(TargetsTest, TheShopsTargetsAndItsUnlockRecordThroughTheShopService) {
    const auto service = Gx::Services::ServicesHub::Instance().ShopService();
    ShopTargets shopTargets(service);
    const auto data = Data::DataHub::Instance().Targets();

    // A fresh player owns no target until the first default row unlocks the ones everyone starts with, unmarked.
    EXPECT_TRUE(shopTargets.GetUnlockedTargets().empty());
    TargetTypesPoolFactory pools(std::make_shared<ShopTargets>(service), data);
    const std::vector<TargetType> pool = pools.Create(Level::EnvironmentType::DefaultBlue);
    auto defaults = data->TargetsUnlockedByDefault();
    std::sort(defaults.begin(), defaults.end());
    auto sortedPool = pool;
    std::sort(sortedPool.begin(), sortedPool.end());
    EXPECT_EQ(sortedPool, defaults);
    EXPECT_EQ(shopTargets.GetUnlockedTargets(), pool);
    EXPECT_FALSE(service->HasNewItems(Gx::Services::InventoryItemType::Target));

    // The record hears the shop's target unlocks from its creation on, in order, until it is cleared.
    EXPECT_FALSE(shopTargets.HasUnlockRecord());
    shopTargets.CreateUnlockRecord("DefaultModeTargetsFactory");
    ASSERT_TRUE(shopTargets.HasUnlockRecord());
    EXPECT_NE(Engine::GameObject::Find("ShopUnlockObserver_DefaultModeTargetsFactory"), nullptr);
    ASSERT_TRUE(service->TryUnlockItem(Gx::Services::InventoryItemType::Target,
                                       Gx::Services::EnumValue(TargetType::Common_Llama), false));
    ASSERT_TRUE(service->TryUnlockItem(Gx::Services::InventoryItemType::Target,
                                       Gx::Services::EnumValue(TargetType::Common_WC), false));
    EXPECT_EQ(shopTargets.RecordedTargetUnlocks(),
              (std::vector<TargetType>{TargetType::Common_Llama, TargetType::Common_WC}));
    // Another holder of the shop sees the same record: it belongs to the run.
    EXPECT_EQ(ShopTargets(service).RecordedTargetUnlocks().size(), 2U);
    shopTargets.ClearUnlockRecord();
    EXPECT_TRUE(shopTargets.RecordedTargetUnlocks().empty());
    // Once its object is gone there is no record, and the next row starts a new one.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("ShopUnlockObserver_DefaultModeTargetsFactory"));
    EXPECT_FALSE(shopTargets.HasUnlockRecord());
    EXPECT_TRUE(shopTargets.RecordedTargetUnlocks().empty());
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets
