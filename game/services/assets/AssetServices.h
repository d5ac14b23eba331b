#pragma once
// AssetServices: the hub's IAssetServices. It makes the shared pool, then its services, each without a pool, so
// every load goes to the engine's resource loading and the shared pool stays empty (Clean has nothing to unload).
// A service that should share the pool is given it where it is built (TemplatePool.h).
//
// Thread: the main thread only.

#include "game/services/assets/IAssetServices.h"
#include "game/services/assets/TemplatePool.h"
#include "runtime/TypeInfo.h"

namespace Gx::Services::Assets {

class AssetServices final : public IAssetServices {
public:
    BRINDLE_OBJECT(AssetServices)

    AssetServices();

    std::shared_ptr<BossAssetService> Boss() const override { return boss; }
    std::shared_ptr<PopupAssetService> Popups() const override { return popups; }
    std::shared_ptr<CannonAssetService> Cannon() const override { return cannon; }
    std::shared_ptr<TargetAssetService> Target() const override { return target; }
    void Clean() override;

private:
    std::shared_ptr<TemplatePool> pool;
    // Built without the pool, like the others (the constructor makes those).
    std::shared_ptr<BossAssetService> boss = std::make_shared<BossAssetService>();
    std::shared_ptr<PopupAssetService> popups;
    std::shared_ptr<CannonAssetService> cannon;
    std::shared_ptr<TargetAssetService> target;
};

BRINDLE_TYPE(AssetServices, "Gx.Services.Assets", "AssetServices", Bases<IAssetServices>);

} // namespace Gx::Services::Assets
