#pragma once
// IAssetServices: the asset services by kind, and Clean() (the shared pool's UnloadAll). The services of the kinds
// whose scene parts are not built yet (judges, progress map, boss, announcer, lobby, shop, grinder, grindable)
// join here with them.
//
// Thread: the main thread only.

#include "game/services/assets/BossAssetService.h"
#include "game/services/assets/CannonAssetService.h"
#include "game/services/assets/PopupAssetService.h"
#include "game/services/assets/TargetAssetService.h"

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Gx::Services::Assets {

class IAssetServices : public virtual Runtime::Object {
public:
    virtual ~IAssetServices() = default;

    virtual std::shared_ptr<BossAssetService> Boss() const = 0;
    virtual std::shared_ptr<PopupAssetService> Popups() const = 0;
    virtual std::shared_ptr<CannonAssetService> Cannon() const = 0;
    virtual std::shared_ptr<TargetAssetService> Target() const = 0;
    virtual void Clean() = 0;
};
BRINDLE_TYPE(IAssetServices, "Gx.Services.Assets", "IAssetServices", Interface);

} // namespace Gx::Services::Assets
