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

    // For tests: a new, empty container (with default options) and empty caches. The old container is let
    // go without being disposed.
    static void ResetForTests();
};

} // namespace Modules::General
