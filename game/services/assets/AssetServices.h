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

    std::shared_ptr<JudgeAssetService> Judges() const override { return judges; }
    std::shared_ptr<ProgressMapAssetService> ProgressMap() const override { return progressMap; }
    std::shared_ptr<PopupAssetService> Popups() const override { return popups; }
    std::shared_ptr<BossAssetService> Boss() const override { return boss; }
    std::shared_ptr<AnnouncerAssetService> Announcer() const override { return announcer; }
    std::shared_ptr<LobbyAssetService> Lobby() const override { return lobby; }
    std::shared_ptr<ShopAssetService> Shop() const override { return shop; }
    std::shared_ptr<GrinderAssetService> Grinder() const override { return grinder; }
    std::shared_ptr<CannonAssetService> Cannon() const override { return cannon; }
    std::shared_ptr<GrindableAssetService> Grindable() const override { return grindable; }
    std::shared_ptr<TargetAssetService> Target() const override { return target; }
    void Clean() override;

private:
    std::shared_ptr<TemplatePool> pool;
    // Each built without the pool.
    std::shared_ptr<JudgeAssetService> judges = std::make_shared<JudgeAssetService>();
    std::shared_ptr<ProgressMapAssetService> progressMap = std::make_shared<ProgressMapAssetService>();
    std::shared_ptr<PopupAssetService> popups = std::make_shared<PopupAssetService>();
    std::shared_ptr<BossAssetService> boss = std::make_shared<BossAssetService>();
    std::shared_ptr<AnnouncerAssetService> announcer = std::make_shared<AnnouncerAssetService>();
    std::shared_ptr<LobbyAssetService> lobby = std::make_shared<LobbyAssetService>();
    std::shared_ptr<ShopAssetService> shop = std::make_shared<ShopAssetService>();
    std::shared_ptr<GrinderAssetService> grinder = std::make_shared<GrinderAssetService>();
    std::shared_ptr<CannonAssetService> cannon = std::make_shared<CannonAssetService>();
    std::shared_ptr<GrindableAssetService> grindable = std::make_shared<GrindableAssetService>();
    std::shared_ptr<TargetAssetService> target = std::make_shared<TargetAssetService>();
};

BRINDLE_TYPE(AssetServices, "Gx.Services.Assets", "AssetServices", Bases<IAssetServices>);

} // namespace Gx::Services::Assets
