#pragma once
// ShopTargets: target generation's questions (ITargetsShop) answered by the shop service: the owned target kinds in
// catalogue order, unlocking without selecting, clearing the targets' new marks, and the process-wide
// ShopUnlockObserver ("ShopUnlockObserver_<name>", surviving scene loads) that records unlocks between rows. The
// observer is held by handle: once its object is destroyed the record is gone and the next row starts a new one.
//
// Thread: the main thread only.

#include "game/play/targets/ITargetsShop.h"

#include <memory>

namespace Gx::Services {
class IShopService;
}

namespace Brindle::ShootingGallery::Targets {

class ShopTargets final : public ITargetsShop {
public:
    explicit ShopTargets(std::shared_ptr<Gx::Services::IShopService> shopService);

    std::vector<TargetType> GetUnlockedTargets() override;
    void UnlockTarget(TargetType type) override;
    void ResetNewTargets() override;
    bool HasUnlockRecord() override;
    void CreateUnlockRecord(std::string_view name) override;
    std::vector<TargetType> RecordedTargetUnlocks() override;
    void ClearUnlockRecord() override;

private:
    std::shared_ptr<Gx::Services::IShopService> shopService;
};

} // namespace Brindle::ShootingGallery::Targets
