/*
 * Binds the game's services to their interfaces in one container and hands them out through typed
 * getters. The constructor stores only bindings and factories; a factory later asks the provider
 * it is given for its dependencies, so one getter call can build a whole chain. Both forms of
 * Register write to the container and to the registrations list together, which keeps the list a
 * true record of the binding order.
 */
#include "game/services/ServicesHub.h"

#include "game/services/CurrencyServiceImpl.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/EngineTimeService.h"
#include "game/services/LevelServiceImpl.h"
#include "game/services/PlayerDataServiceImpl.h"
#include "game/services/ShootingService.h"
#include "game/services/assets/AssetServices.h"
#include "game/services/events/GameEventService.h"
#include "game/services/feedback/SoundsServiceImpl.h"
#include "game/services/feedback/VibrationService.h"
#include "game/services/inventory/InventoryService.h"
#include "game/services/screens/ScreenServiceImpl.h"
#include "game/services/shop/ShopService.h"

namespace Gx::Services {

namespace {

using Brindle::Services::Events::IGameEventService;
using Foundation::Ioc::GetService;
using Foundation::Ioc::IServiceProvider;

} // namespace

ServicesHub& ServicesHub::Instance() {
    // The reference stays good until static objects are destroyed at process exit, so code that
    // runs later than that must not use it.
    static ServicesHub hub;
    return hub;
}

// The templates are defined in this source file, so they can be instantiated only here, as the
// constructor below does.
template <class TImplementation, class TAbstraction> void ServicesHub::Register() {
    // No factory is passed, so making the implementation is left to the container; a service whose
    // dependencies must be fetched in a set order uses the other form.
    Foundation::Ioc::AddSingletonService<TImplementation, TAbstraction>(*serviceContainer,
                                                                        Foundation::Ioc::ServiceBindingOptions::None);
    // The entry follows the binding, so a binding that throws leaves no entry behind. It keeps the
    // addresses of the type infos, which must therefore outlive the hub.
    registrations.push_back({&Runtime::TypeOf<TImplementation>(), &Runtime::TypeOf<TAbstraction>()});
}

template <class TImplementation, class TAbstraction>
void ServicesHub::Register(Foundation::Ioc::TypedFactory<TImplementation> factory) {
    Foundation::Ioc::AddSingletonService<TImplementation, TAbstraction>(*serviceContainer, std::move(factory),
                                                                        Foundation::Ioc::ServiceBindingOptions::None);
    registrations.push_back({&Runtime::TypeOf<TImplementation>(), &Runtime::TypeOf<TAbstraction>()});
}

ServicesHub::ServicesHub() : serviceContainer(std::make_shared<Foundation::Ioc::ServiceContainer>()) {
    // The fixed order; the places of the services still to come are named where they go.
    Register<Brindle::Services::Events::GameEventService, IGameEventService>();
    Register<Assets::AssetServices, Assets::IAssetServices>();
    Register<EngineTimeService, ITimeService>();
    Register<CustomPrefsService, IPrefsService>();
    // 5: the analytics data.
    Register<Gx::Services::VibrationService, IVibrationService>([](IServiceProvider& provider) {
        // Inside this constructor the getter VibrationService() hides the class of the same name,
        // so the type is written with its namespace; the shooting, inventory and shop services
        // need the same.
        return std::make_shared<Gx::Services::VibrationService>(GetService<IPrefsService>(provider));
    });
    Register<PlayerDataServiceImpl, IPlayerDataService>([](IServiceProvider& provider) {
        // The dependencies are fetched in separate statements because C++ does not fix the order
        // in which function arguments are evaluated. This way prefs is always asked for before the
        // event hub.
        auto prefs = GetService<IPrefsService>(provider);
        auto events = GetService<IGameEventService>(provider);
        return std::make_shared<PlayerDataServiceImpl>(std::move(prefs), std::move(events));
    });
    // 8: the tuning service.
    Register<ScreenServiceImpl, IScreenService>([](IServiceProvider& provider) {
        // The screen service is handed only the pop-ups part of the asset services, not the whole.
        return std::make_shared<ScreenServiceImpl>(GetService<Assets::IAssetServices>(provider)->Popups());
    });
    Register<Brindle::Level::LevelServiceImpl, Brindle::Level::ILevelService>([](IServiceProvider& provider) {
        // Asking for the levels also builds the player data if it is not there yet, and with it
        // the handlers that count matches and advance the level.
        return std::make_shared<Brindle::Level::LevelServiceImpl>(GetService<IPlayerDataService>(provider));
    });
    Register<CurrencyServiceImpl, ICurrencyService>([](IServiceProvider& provider) {
        // The event hub is asked for before prefs, although the constructor takes them the other
        // way round; swapping these lines would change which is built first on a fresh hub.
        auto events = GetService<IGameEventService>(provider);
        auto prefs = GetService<IPrefsService>(provider);
        return std::make_shared<CurrencyServiceImpl>(std::move(prefs), std::move(events));
    });
    // 12 to 17: results, rate-us, shooting, the lobby room and its unlocks, trophies.
    Register<Gx::Services::ShootingService, IShootingService>([](IServiceProvider& provider) {
        // The levels come first and bring in the player data, so its event handlers are in place
        // before the shooting service is constructed.
        auto levels = GetService<Brindle::Level::ILevelService>(provider);
        auto events = GetService<IGameEventService>(provider);
        return std::make_shared<Gx::Services::ShootingService>(std::move(levels), std::move(events));
    });
    Register<Gx::Services::SoundsServiceImpl, ISoundsService>([](IServiceProvider& provider) {
        auto prefs = GetService<IPrefsService>(provider);
        auto events = GetService<IGameEventService>(provider);
        // Only prefs is moved; events is passed as it stands, so the local keeps its own share
        // until the factory returns.
        return std::make_shared<SoundsServiceImpl>(std::move(prefs), events);
    });
    Register<Gx::Services::InventoryService, IInventoryService>([](IServiceProvider& provider) {
        return std::make_shared<Gx::Services::InventoryService>(GetService<IPrefsService>(provider));
    });
    Register<Gx::Services::ShopService, IShopService>([](IServiceProvider& provider) {
        // On a fresh hub these four lines build prefs and the inventory, then the event hub and
        // the player data, then the currencies, which find both of their dependencies made. The
        // last line gets the existing event hub, and the shop is constructed after all of them.
        auto inventory = GetService<IInventoryService>(provider);
        auto playerData = GetService<IPlayerDataService>(provider);
        auto currencies = GetService<ICurrencyService>(provider);
        auto events = GetService<IGameEventService>(provider);
        return std::make_shared<Gx::Services::ShopService>(std::move(inventory), std::move(playerData),
                                                           std::move(currencies), std::move(events));
    });
    // 21 to 24: chests, the fun fair, the menu-entry chain and the level-exit chain.
}

// The getters can be const although a call may build a service, because const covers the pointer
// to the container and not the container itself.
std::shared_ptr<Assets::IAssetServices> ServicesHub::AssetServices() const {
    return Foundation::Ioc::GetRequiredService<Assets::IAssetServices>(*serviceContainer);
}

std::shared_ptr<IShootingService> ServicesHub::ShootingService() const {
    return Foundation::Ioc::GetRequiredService<IShootingService>(*serviceContainer);
}

std::shared_ptr<IScreenService> ServicesHub::ScreenService() const {
    return Foundation::Ioc::GetRequiredService<IScreenService>(*serviceContainer);
}

std::shared_ptr<ITimeService> ServicesHub::TimeService() const {
    return Foundation::Ioc::GetRequiredService<ITimeService>(*serviceContainer);
}

std::shared_ptr<IPlayerDataService> ServicesHub::PlayerDataService() const {
    // The first call may be what subscribes the player data to the result events; a match prepared
    // before that is not counted.
    return Foundation::Ioc::GetRequiredService<IPlayerDataService>(*serviceContainer);
}

std::shared_ptr<IPrefsService> ServicesHub::PrefsService() const {
    return Foundation::Ioc::GetRequiredService<IPrefsService>(*serviceContainer);
}

std::shared_ptr<ICurrencyService> ServicesHub::CurrencyService() const {
    return Foundation::Ioc::GetRequiredService<ICurrencyService>(*serviceContainer);
}

std::shared_ptr<Brindle::Level::ILevelService> ServicesHub::LevelService() const {
    return Foundation::Ioc::GetRequiredService<Brindle::Level::ILevelService>(*serviceContainer);
}

std::shared_ptr<IVibrationService> ServicesHub::VibrationService() const {
    return Foundation::Ioc::GetRequiredService<IVibrationService>(*serviceContainer);
}

std::shared_ptr<ISoundsService> ServicesHub::SoundsService() const {
    return Foundation::Ioc::GetRequiredService<ISoundsService>(*serviceContainer);
}

std::shared_ptr<IInventoryService> ServicesHub::InventoryService() const {
    return Foundation::Ioc::GetRequiredService<IInventoryService>(*serviceContainer);
}

std::shared_ptr<IShopService> ServicesHub::ShopService() const {
    // This getter has the longest chain of factories behind it, so a first call here can also
    // bring the inventory, the player data and the currencies to life.
    return Foundation::Ioc::GetRequiredService<IShopService>(*serviceContainer);
}

std::shared_ptr<IGameEventService> ServicesHub::GameEventService() const {
    // Asking for the event hub builds none of its listeners. A service that must hear an event has
    // to be asked for before the event is raised.
    return Foundation::Ioc::GetRequiredService<IGameEventService>(*serviceContainer);
}

} // namespace Gx::Services
