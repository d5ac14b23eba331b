#pragma once
// The game services room (namespace Gx::Services and the Brindle::* namespaces of the game's data): the service
// hub and the game's own services, the game event hub (events/), the stored player state, the static data
// (DataHub), the enumerations, the resource paths (paths/), the remote values (abtest/) and the weighted choice
// (helpers/).
//
// ServicesHub is the one place through which scene components, screens and services reach the game's own
// services. It is made on first use (Instance) and lives until the process ends; its constructor creates one
// container and registers the services in it as singletons in a fixed order (Registrations), each bound to one
// abstraction with the binding options None. Nothing is built at registration: a service is built the first time
// its abstraction is asked for, through a getter or as a dependency of another service's factory (which resolves
// its dependencies in the order given, depth first), and the same instance is returned ever after. A service
// that subscribes to game events in its constructor hears them only from then on.
//
// The registrations, in their fixed order, are those of the services the game has so far: the event hub (1st),
// the asset services (2nd), the time service (3rd), the prefs service (4th), the vibration service (6th), the player
// data (7th), the screen service (9th), the levels (10th), the currencies (11th), the shot damage (14th), the sounds
// service (18th), the inventory (19th) and the shop (20th, which builds its catalogue from the inventory and the shop
// data when it is built). The others of the fixed order (analytics data, tuning, results, rate-us, lobby, trophies,
// chests, fun fair, menu entry and level exit) are registered at their places as their services are built. The
// vibration service makes a scene object when it is built, so it needs a running frame loop.
//
// The framework services (advertising, analytics, A/B tests, system pop-ups) do not live here but in the static
// locator Modules::General::Services.
//
// Thread: the main thread only; the lazy creation of the hub takes no lock.

#include "framework/ioc/Ioc.h"
#include "game/services/ICurrencyService.h"
#include "game/services/ILevelService.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/IPrefsService.h"
#include "game/services/IShootingService.h"
#include "game/services/ITimeService.h"
#include "game/services/assets/IAssetServices.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "game/services/feedback/IVibrationService.h"
#include "game/services/inventory/IInventoryService.h"
#include "game/services/screens/IScreenService.h"
#include "game/services/shop/IShopService.h"

#include <memory>
#include <vector>

namespace Gx::Services {

class ServicesHub final {
public:
    // One registration of the fixed order: the implementation and the abstraction it is bound to.
    struct Registration {
        const Runtime::TypeInfo* implementation;
        const Runtime::TypeInfo* abstraction;
    };

    // The hub of the process, made (with all its registrations) on the first call.
    static ServicesHub& Instance();

    // A hub of its own, with its own container (Instance() uses one of these; tests make their own).
    ServicesHub();

    // The registrations in the order they were made.
    const std::vector<Registration>& Registrations() const noexcept { return registrations; }

    // The getters: each builds its service (and what that needs) on the first call and never answers none.
    std::shared_ptr<ITimeService> TimeService() const;
    std::shared_ptr<IPlayerDataService> PlayerDataService() const;
    std::shared_ptr<IPrefsService> PrefsService() const;
    std::shared_ptr<ICurrencyService> CurrencyService() const;
    std::shared_ptr<Brindle::Level::ILevelService> LevelService() const;
    std::shared_ptr<IVibrationService> VibrationService() const;
    std::shared_ptr<ISoundsService> SoundsService() const;
    std::shared_ptr<IInventoryService> InventoryService() const;
    std::shared_ptr<IShopService> ShopService() const;
    std::shared_ptr<Brindle::Services::Events::IGameEventService> GameEventService() const;
    std::shared_ptr<Assets::IAssetServices> AssetServices() const;
    std::shared_ptr<IScreenService> ScreenService() const;
    std::shared_ptr<IShootingService> ShootingService() const;

private:
    template <class TImplementation, class TAbstraction> void Register();
    template <class TImplementation, class TAbstraction>
    void Register(Foundation::Ioc::TypedFactory<TImplementation> factory);

    std::shared_ptr<Foundation::Ioc::ServiceContainer> serviceContainer;
    std::vector<Registration> registrations;
};

} // namespace Gx::Services
