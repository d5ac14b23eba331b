/*
 * Gives game code a single interface from which it fetches the asset service it needs and through
 * which it drops what was loaded. Callers depend on the concrete service classes, since the
 * accessors return those, while the way the services are built and share a pool is left to the
 * implementation.
 */
#pragma once
// IAssetServices: the asset services by kind, and Clean() (the shared pool's UnloadAll).
//
// Thread: the main thread only.

#include "game/services/assets/AnnouncerAssetService.h"
#include "game/services/assets/BossAssetService.h"
#include "game/services/assets/CannonAssetService.h"
#include "game/services/assets/GrindableAssetService.h"
#include "game/services/assets/GrinderAssetService.h"
#include "game/services/assets/JudgeAssetService.h"
#include "game/services/assets/LobbyAssetService.h"
#include "game/services/assets/PopupAssetService.h"
#include "game/services/assets/ProgressMapAssetService.h"
#include "game/services/assets/ShopAssetService.h"
#include "game/services/assets/TargetAssetService.h"

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Gx::Services::Assets {

// Virtual inheritance lets an implementation that also reaches Runtime::Object through other
// virtual bases hold a single copy of it.
class IAssetServices : public virtual Runtime::Object {
public:
    virtual ~IAssetServices() = default;

    virtual std::shared_ptr<JudgeAssetService> Judges() const = 0;
    virtual std::shared_ptr<ProgressMapAssetService> ProgressMap() const = 0;
    virtual std::shared_ptr<PopupAssetService> Popups() const = 0;
    virtual std::shared_ptr<BossAssetService> Boss() const = 0;
    virtual std::shared_ptr<AnnouncerAssetService> Announcer() const = 0;
    virtual std::shared_ptr<LobbyAssetService> Lobby() const = 0;
    virtual std::shared_ptr<ShopAssetService> Shop() const = 0;
    virtual std::shared_ptr<GrinderAssetService> Grinder() const = 0;
    virtual std::shared_ptr<CannonAssetService> Cannon() const = 0;
    virtual std::shared_ptr<GrindableAssetService> Grindable() const = 0;
    virtual std::shared_ptr<TargetAssetService> Target() const = 0;
    // Not const, unlike the accessors, so a holder of a const reference can fetch services but
    // cannot clean.
    virtual void Clean() = 0;
};
BRINDLE_TYPE(IAssetServices, "Gx.Services.Assets", "IAssetServices", Interface);

} // namespace Gx::Services::Assets
