#pragma once
// The dependency-injection core (namespace IocCore, runtime/ioc/) and the per-container forms that make one
// container of it.
//
// [SECTION] One core, several containers
// The machinery (engine, scopes, call sites, entities and their collections, the call-site factory and the
// resolver, the messages and the display names, and the event hub of EventAggregator.h) is written once, as ordinary
// classes whose bodies are in the .cpp files of runtime/ioc/. It depends on runtime/ and {fmt} only, so that every room
// can build a container on it: the game's (Foundation::Ioc, framework/ioc/Ioc.h) and the application host's
// (Modules::Zellum::Ioc, host/).
//
// What tells two containers apart is their names (ContainerNames): the namespaces and class names that the
// display names of the container's own types print. Since a display name belongs to a C++ type
// (Runtime::TypeOf<T>()), and a caller resolves and casts to its container's own IServiceContainer, each container
// has its own small C++ types: the class templates of namespace IocCore::Configured below, over a configuration
// class C that holds the names. They only derive from the core's classes, carry the type and make the engine and
// scope objects of the container's own classes; no behaviour lives in them:
//   Configured::IServiceScopeFactory<C>, IServiceScope<C>, IServiceContainer<C>   the container's interfaces,
//       deriving from the core's IServiceScopeFactory, IServiceScope and IServiceContainer;
//   Configured::ServiceContainer<C>            the container (IocCore::ServiceContainer);
//   Configured::ServiceProviderEngine<C>, ServiceProviderEngineScope<C>           its engine and scopes
//       (ConfiguredEngine.h: only the configuration's own .cpp file includes it);
//   Configured::ServiceProviderUtils<C>        the message builders (ServiceProviderMessages) under its name;
//   Configured::TypeNameHelper<C>              the display names (TypeNameFormatter) under its name.
// Everything else is shared by every container, as one type: IServiceProvider ("System.IServiceProvider"),
// Runtime::IDisposable ("System.IDisposable"), the collection forms IEnumerable<T>, IReadOnlyCollection<T> and
// IReadOnlyList<T> ("System.Collections.Generic"), the descriptors, bindings, lifetimes, options, factories, the
// typed lookups (GetService<T>, ...), the one-call registrations (AddSingletonService<TImplementation,
// TAbstraction>, ...) and the fluent registrations (CreateService<T>(container).BindTo<...>().AsSingleton()),
// which take the core's IServiceContainer and so serve every container.
//
// A configuration is three pieces, written once per container:
//   1. the configuration class and the aliases, in the container's public header:
//          namespace Modules::Zellum::Ioc {
//          struct ZellumIoc {
//              static constexpr IocCore::ContainerNames Names{"Modules.Zellum.Ioc", "Modules.Zellum",
//                                                             "ServiceProviderUtilities"};
//          };
//          using namespace IocCore::SharedNames;                  // the shared types (SharedNames.h)
//          using IServiceContainer = IocCore::Configured::IServiceContainer<ZellumIoc>;
//          using ServiceContainer = IocCore::Configured::ServiceContainer<ZellumIoc>;   // and the others above
//          }
//          extern template class IocCore::Configured::ServiceContainer<Modules::Zellum::Ioc::ZellumIoc>;
//   2. in one .cpp file of the container's room: #include "runtime/ioc/ConfiguredEngine.h" and the explicit
//      instantiations of Configured::ServiceContainer<C>, ServiceProviderEngine<C> and
//      ServiceProviderEngineScope<C>;
//   3. in its tests, the container's test tables instantiated for it (BRINDLE_IOC_CONTAINER_TABLES,
//      tests/shared/ioc/ContainerFixtures.h).
// Beside its names a configuration may set its collection rule (Fallback, CollectionFallback.h); its event hub
// (ConfiguredEvents.h) takes the same configuration class, with the hub's own optional settings.
//
// Two configurations exist: the game's (FoundationIoc, framework/ioc/Ioc.h) and the application host's (ZellumIoc,
// host/ioc/Ioc.h: "Modules.Zellum.Ioc.IServiceContainer", "Modules.Zellum.Ioc.IServiceScopeFactory",
// "Modules.Zellum.TypeNameHelper"). Their registration, scope, fluent and message rules are the same; what differs
// belongs to one side, written there over the shared types, or is a setting of the configuration:
//   - only the host offers a validation of a registration (Modules::Zellum::Ioc::ServiceEntity::Validate) and has
//     its CompositeDisposable; only the game's scene-object registration has SetUseInstance;
//   - the collection rule: the host answers a collection request (IEnumerable<T>, IReadOnlyList<T>, ...) from the
//     element type also when the request's own registration gives none (CollectionFallback::WhenNoInstance),
//     where the game's container does so only when nothing is bound to the request itself (WhenUnbound);
//   - the hubs: the game's matches object subscribers contravariantly and logs a direct delivery of a type the
//     object does not handle; the host's matches the exact type and raises an invalid cast for it.

// [SECTION] The mapping to C++
// - Types are Runtime::TypeInfo identities (runtime/TypeInfo.h); every type a message names must be registered
//   with BRINDLE_TYPE (or a sibling macro) to print its namespace.
// - Service objects are std::shared_ptr<Runtime::Object>; interfaces derive virtually from Runtime::Object.
//   GetService<T> is a dynamic cast that gives none for an object of another class. "Disposable" means
//   implementing Runtime::IDisposable (found by a cross cast).
// - Constructor injection without reflection: an implementation type lists its public constructors as
//   parameter-type lists (ConstructorInfo.h); the container chooses among them by the rules of CallSiteFactory.h
//   (most parameters first, the ambiguity test, AllowToInjectDefaults) and prints their signatures as
//   "Widget(IocTests.IA, IocTests.IB)". A polymorphic parameter type receives std::shared_ptr of it, any other
//   parameter type its zero value. Types registered only by their TypeInfo must record their constructors once
//   with ConstructorTable::Register<T>().
// - Factories are Runtime::Delegate-based (ServiceFactory): they compare equal when made from the same member
//   function on the same object, the same free function, or copies of one lambda.
// - Collection requests answer with ServiceArray<T>, which implements the three forms and reports "T[]" as its
//   type; it is built by a per-element builder recorded when C++ code names a form of T.
// - ServiceDescriptor<> is the plain record (a class and a class template cannot share one name).
// - The built-in registrations hold the engine weakly; a ServiceContainer destroyed without Dispose lets go of
//   its instances without disposing them.
//
// [SECTION] Safeguards
// - A factory that resolves the service it is building (directly or through others), or a cycle closed by a
//   registration added after a constructor was chosen, fails with the circular-dependency message instead of
//   recursing until the stack overflows (InstanceBuildGuard.h).
// - A constructor is never called with none for a service parameter unless AllowToInjectDefaults is set: a
//   service that was registered when the constructor was chosen and gives none now (removed, or a factory gave
//   none) fails with "Unable to activate type '{0}'. There is no service of type '{1}' for its constructor.",
//   and an object of the wrong class with the invalid-cast message.
// - ServiceContainerOptions::Default() is immutable.
// - Count is kept in an atomic, so reading it without the lock is no data race.
// A scope's disposal still ends at the first error a disposable raises, leaving the rest undisposed, so that
// the caller sees the error while the instances it did not reach stay owned by the scope.
//
// Thread safety: any thread may register, remove, resolve and create scopes (see ServiceProviderEngine.h for the
// locks and their order).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ConfiguredType.h"
#include "runtime/ioc/ContainerNames.h"
#include "runtime/ioc/Forward.h"
#include "runtime/ioc/IServiceContainer.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/IServiceScope.h"
#include "runtime/ioc/IServiceScopeFactory.h"
#include "runtime/ioc/ServiceContainer.h"
#include "runtime/ioc/ServiceContainerOptions.h"
#include "runtime/ioc/ServiceProviderMessages.h"
#include "runtime/ioc/TypeNameFormatter.h"

#include <memory>
#include <optional>
#include <string>

namespace IocCore::Configured {

template <class C> class IServiceScopeFactory : public virtual IocCore::IServiceScopeFactory {};
BRINDLE_IOC_CONFIGURED_TYPE(IServiceScopeFactory, ContainerNamespace, "IServiceScopeFactory", Interface);

template <class C> class IServiceScope : public virtual IocCore::IServiceScope {};
BRINDLE_IOC_CONFIGURED_TYPE(IServiceScope, ContainerNamespace, "IServiceScope", Interface,
                            Bases<IocCore::IServiceProvider, Runtime::IDisposable>);

template <class C>
class IServiceContainer : public virtual IocCore::IServiceContainer, public virtual IServiceScopeFactory<C> {};
BRINDLE_IOC_CONFIGURED_TYPE(
    IServiceContainer, ContainerNamespace, "IServiceContainer", Interface,
    Bases<IocCore::IServiceProvider, IServiceScopeFactory<BrindleConfiguration>, Runtime::IDisposable>);

template <class C>
class ServiceContainer final : public IocCore::ServiceContainer, public virtual IServiceContainer<C> {
public:
    BRINDLE_OBJECT(ServiceContainer)

    // No options means ServiceContainerOptions::Default(). NotSupportedError("Mode") for a mode other than
    // RuntimeMultiThread. Defined in ConfiguredEngine.h.
    explicit ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options = nullptr);
};
BRINDLE_IOC_CONFIGURED_TYPE(ServiceContainer, ContainerNamespace, "ServiceContainer",
                            Bases<IServiceContainer<BrindleConfiguration>>);

template <class C> class ServiceProviderUtils : public ServiceProviderMessages {
public:
    ServiceProviderUtils() = delete;
};
BRINDLE_IOC_CONFIGURED_TYPE(ServiceProviderUtils, ContainerNamespace, BrindleConfiguration::Names.UtilitiesName,
                            Abstract);

// The display names of types (TypeNameFormatter.h for the rules), under the container's helper name.
//
// Thread safety: stateless; any thread.
template <class C> class TypeNameHelper {
public:
    TypeNameHelper() = delete;

    static std::string GetTypeDisplayName(const Runtime::TypeInfo& type, bool fullName = true,
                                          bool includeGenericParameterNames = false) {
        return TypeNameFormatter::GetTypeDisplayName(type, fullName, includeGenericParameterNames);
    }

    template <class T>
    static std::string GetTypeDisplayName(bool fullName = true, bool includeGenericParameterNames = false) {
        return TypeNameFormatter::GetTypeDisplayName(Runtime::TypeOf<T>(), fullName, includeGenericParameterNames);
    }

    // The display name of the item's run-time type, without generic parameter names; none for no item.
    static std::optional<std::string> GetTypeDisplayName(const Runtime::Object* item, bool fullName = true) {
        return TypeNameFormatter::GetTypeDisplayName(item, fullName);
    }
};
BRINDLE_IOC_CONFIGURED_TYPE(TypeNameHelper, HelperNamespace, "TypeNameHelper", Abstract);

} // namespace IocCore::Configured
