#pragma once
// The static service locator of the framework services, Modules::General::Services, and the contracts
// the framework declares for the services that other rooms implement.
//
// The locator owns one Foundation::Ioc::ServiceContainer, created on first use and kept for the whole
// process. The game's start-up registers the settings objects of the framework services in it; the start-up
// queue (InitializationQueue.h) hands it to every queued service, which registers itself there once started.
// Game code and the framework services reach each other through the typed getters below. A getter asks the
// container until it answers, and from the first answer on returns that same object for the rest of the
// run, even if the container later answers differently; until a service has registered, its getter
// answers none. Nothing in this game registers a sound, statistics or privacy manager, so those getters
// always answer none and their users take their fallbacks.
//
// The contracts (namespace Modules::General::Abstraction, in framework/runtime/abstraction/, and
// Modules::General::IStatisticsManager): IAdvertisingManager with IAdvertisingManagerSettings,
// IAdvertisingNecessaryInfo, IAdvertisingService, AdvertisingPlacement, RewardedVideoPlacementSettings,
// AdPlacementType, AdModule and AdActionResultType; IAbTestService, IAbTestData, IAdvertisingAbTestData,
// ICrossPromoAdvertisingAbTestData and IEventsSamplingService; IAnalyticsManager with
// IAnalyticsManagerSettings, IAnalyticsService, IEventLogger and ITypedEventLogger; ISoundManager with
// ISoundConfig and IAudioSourceWrapper; IPrivacyManager and the privacy events; ISystemPopupService;
// IInitializationResultNotifier; ICrossPromoAdData, ICrossPromoTracker and IGeoService, which nothing in
// this game implements. Their implementations live with their subsystems.
//
// The contracts' C++ form:
// - An event of a contract is a pair of operations AddOnX(handler) / RemoveOnX(handler) over a
//   Runtime::Delegate, with the semantics of Runtime::Event (RemoveOnX drops the most recent equal handler).
// - A property is a getter named after it and, where it can be written, a setter SetX.
// - A generic lookup (GetService<T>, GetTestData<T>, SendEvent<T>) is a non-virtual template over a virtual
//   form that takes the Runtime::TypeInfo of T. An implementation that overrides the virtual form hides the
//   template in its own class; callers use the contract.
// - Services are std::shared_ptr; lists are std::vector, where none and empty mean the same.
//
// Thread: the locator's operations may be called from any thread. Its caches are guarded by one small lock,
// which is never held while the container resolves, so a service built on resolution may use the locator.

#include "framework/ioc/Ioc.h"
#include "framework/runtime/IStatisticsManager.h"
#include "framework/runtime/abstraction/IAbTestService.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "framework/runtime/abstraction/IAdvertisingManagerSettings.h"
#include "framework/runtime/abstraction/IAnalyticsManager.h"
#include "framework/runtime/abstraction/IAnalyticsManagerSettings.h"
#include "framework/runtime/abstraction/IEventsSamplingService.h"
#include "framework/runtime/abstraction/IPrivacyManager.h"
#include "framework/runtime/abstraction/ISoundManager.h"
#include "framework/runtime/abstraction/ISystemPopupService.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Foundation::Ioc {
template <class T> class SceneObjectFluentDescriptor;
} // namespace Foundation::Ioc

namespace Modules::General {

class Services final {
public:
    Services() = delete;

    // The locator's container.
    static std::shared_ptr<Foundation::Ioc::IServiceContainer> Container();

    // The service bound to T in the locator's container when it is a T, else none. Not cached.
    template <class T> static std::shared_ptr<T> GetService() { return Foundation::Ioc::GetService<T>(*Container()); }

    // The typed getters, each caching its first answer that is not none.
    static std::shared_ptr<Abstraction::IAdvertisingManager> AdvertisingManager();
    static std::shared_ptr<Abstraction::ISoundManager> SoundManager();
    static std::shared_ptr<Abstraction::IAbTestService> AbTestService();
    static std::shared_ptr<Abstraction::IAdvertisingManagerSettings> AdvertisingManagerSettings();
    static std::shared_ptr<IStatisticsManager> StatisticsManager();
    static std::shared_ptr<Abstraction::IAnalyticsManager> AnalyticsManager();
    static std::shared_ptr<Abstraction::IAnalyticsManagerSettings> AnalyticsManagerSettings();
    static std::shared_ptr<Abstraction::IPrivacyManager> PrivacyManager();
    static std::shared_ptr<Abstraction::ISystemPopupService> SystemPopupService();
    static std::shared_ptr<Abstraction::IEventsSamplingService> EventsSamplingService();

    // Starts a registration of TService in the locator's container, bound to TInterface (binding options None);
    // a lifetime step (AsSingleton, AsScoped, AsTransient) ends and applies it. The descriptor refers to the
    // container, which lives as long as the process.
    template <class TInterface, class TService>
    static Foundation::Ioc::ServiceFluentDescriptor<TService> CreateService() {
        Foundation::Ioc::ServiceFluentDescriptor<TService> descriptor =
            Foundation::Ioc::CreateService<TService>(*Container());
        descriptor.template BindTo<TInterface>(Foundation::Ioc::ServiceBindingOptions::None);
        return descriptor;
    }
    // The same with `instance` as the registered instance.
    template <class TInterface, class TService>
    static Foundation::Ioc::ServiceFluentDescriptor<TService> CreateService(std::shared_ptr<TService> instance) {
        Foundation::Ioc::ServiceFluentDescriptor<TService> descriptor =
            Foundation::Ioc::CreateService<TService>(*Container(), std::move(instance));
        descriptor.template BindTo<TInterface>(Foundation::Ioc::ServiceBindingOptions::None);
        return descriptor;
    }
    // The instance form when `instance` is a TService; otherwise none, and nothing is registered. (A pointer
    // of type TService itself chooses the form above.)
    template <class TInterface, class TService>
    requires(!std::is_same_v<TInterface, TService>) static std::optional<
        Foundation::Ioc::ServiceFluentDescriptor<TService>> CreateService(std::shared_ptr<TInterface> instance) {
        std::shared_ptr<TService> service = std::dynamic_pointer_cast<TService>(std::move(instance));
        if (service == nullptr) {
            return std::nullopt;
        }
        return CreateService<TInterface, TService>(std::move(service));
    }

    // The three forms above, finished as singletons (the cast form does nothing when the cast fails), and
    // the first one finished as scoped. Refusals of the container (a TService registered before) come out.
    template <class TInterface, class TService> static void CreateServiceSingleton() {
        CreateService<TInterface, TService>().AsSingleton();
    }
    template <class TInterface, class TService> static void CreateServiceSingleton(std::shared_ptr<TService> instance) {
        CreateService<TInterface, TService>(std::move(instance)).AsSingleton();
    }
    template <class TInterface, class TService>
    requires(!std::is_same_v<TInterface, TService>) static void CreateServiceSingleton(
        std::shared_ptr<TInterface> instance) {
        if (auto descriptor = CreateService<TInterface, TService>(std::move(instance))) {
            descriptor->AsSingleton();
        }
    }
    template <class TInterface, class TService> static void CreateServiceScoped() {
        CreateService<TInterface, TService>().AsScoped();
    }

    // The scene-object forms. They are defined in framework/runtime/SceneObjectServices.h, which brings the
    // engine's assets with it: a caller includes that header (without it, a call does not compile, since the
    // descriptor's type is only declared here).
    //
    // Starts a scene-object registration of T (framework/ioc/SceneObjectFluentDescriptor.h) in the locator's
    // container.
    template <class T> static Foundation::Ioc::SceneObjectFluentDescriptor<T> CreateSceneObjectService();
    // A scene-object registration of `instance` itself bound to TInterface (binding options None): no copy on
    // resolution and no resource, the instance is the registration. Returned unfinished: the caller applies a
    // lifetime.
    template <class TInterface, class TService>
    static Foundation::Ioc::SceneObjectFluentDescriptor<TService>
    CreateSceneObjectService(std::shared_ptr<TService> instance);

    // For tests: a new, empty container (with default options) and empty caches. The old container is let
    // go without being disposed.
    static void ResetForTests();
};

} // namespace Modules::General
