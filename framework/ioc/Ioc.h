#pragma once
// The game's dependency-injection container, namespace Foundation::Ioc, and its display names
// (Foundation::TypeNameHelper).
//
// A registration describes one implementation type (how its instance is obtained and how long it lives) and the
// abstractions it is bound to; a resolution asks for a type and gets the service bound to it last. Two
// containers of this kind live in the game (the service hub's and the static locator's).
//
// Main types: ServiceContainer (IServiceContainer), ServiceDescriptor<> and ServiceDescriptor<T>
// (IServiceDescriptor), ServiceBinding with ServiceBindingOptions, ServiceLifetime, ServiceContainerOptions,
// IServiceScope from CreateScope(), the typed lookups GetService<T>, GetRequiredService<T>, GetServices<T> and
// GetRequiredServices<T>, the one-call registrations AddSingletonService<TImplementation, TAbstraction>,
// AddScopedService and AddTransientService, the fluent registrations started by CreateService (BindTo, the
// implementation steps, AsSingleton / AsScoped / AsTransient), and TypeNameHelper.
//
//     Foundation::Ioc::ServiceContainer container;
//     AddSingletonService<PlayerDataServiceImpl, IPlayerDataService>(container);
//     CreateService<SoundManager>(container, self).BindTo<ISoundManager>().AsSingleton();
//     auto playerData = GetRequiredService<IPlayerDataService>(container);
//
// The scene-object registration (an engine object loaded from the resources, copied into the scene on
// resolution) is framework/ioc/SceneObjectFluentDescriptor.h, on the game's side only, since the core does not
// depend on the engine.
//
// Thread safety: any thread may register, remove, resolve and create scopes (see
// framework/ioc/core/ServiceProviderEngine.h for the locks and their order).
//
// [SECTION] One core, two containers
// The container is written once, as the class templates of namespace IocCore (framework/ioc/core/), over a
// traits class; FoundationIocTraits makes them the game's container and the aliases below give them their
// Foundation::Ioc names. The application host carries a second container of the same design: it is meant to be
// another traits class and another set of aliases over the same templates. The core depends on runtime/ only,
// so that it can move below both rooms when the host needs it. What differs between the two containers:
//   - the namespaces and class names that display names print: Foundation.Ioc / Foundation.TypeNameHelper /
//     ServiceProviderUtils here (the traits' fields);
//   - only the host validates registrations (ServiceEntity.Validate) and has CompositeDisposable; only the
//     game's scene-object builder has SetUseInstance; these belong to the respective sides, not to the core;
//   - the host answers a collection request from the element type also when the request's own registration
//     gives none; the game does so only when nothing is bound to the request itself.
// Types shared by both, as they were the platform's: IServiceProvider ("System.IServiceProvider"),
// Runtime::IDisposable ("System.IDisposable") and the collection forms IEnumerable<T>, IReadOnlyCollection<T>
// and IReadOnlyList<T> ("System.Collections.Generic").
//
// [SECTION] The mapping to C++
// - Types are Runtime::TypeInfo identities (runtime/TypeInfo.h); every type a message names must be registered
//   with BRINDLE_TYPE (or a sibling macro) to print its namespace.
// - Service objects are std::shared_ptr<Runtime::Object>; interfaces derive virtually from Runtime::Object.
//   GetService<T> is a dynamic cast that gives none for an object of another class. "Disposable" means
//   implementing Runtime::IDisposable (declared in runtime/, found by a cross cast).
// - Constructor injection without reflection: an implementation type lists its public constructors as
//   parameter-type lists (framework/ioc/core/ConstructorInfo.h); the container chooses among them as the
//   original did (most parameters first, the ambiguity test, AllowToInjectDefaults) and prints their
//   signatures as "Widget(IocTests.IA, IocTests.IB)". A polymorphic parameter type receives std::shared_ptr of
//   it, any other parameter type its zero value. Types registered only by their TypeInfo must record their
//   constructors once with ConstructorTable::Register<T>().
// - Factories are Runtime::Delegate-based (ServiceFactory): they compare equal when made from the same member
//   function on the same object, the same free function, or copies of one lambda.
// - Collection requests answer with ServiceArray<T>, which implements the three forms and reports "T[]" as its
//   type; it is built by a per-element builder recorded when C++ code names a form of T.
// - ServiceDescriptor<> is the plain record (a class and a class template cannot share one name).
// - The built-in registrations hold the engine weakly; a ServiceContainer destroyed without Dispose lets go of
//   its instances without disposing them.
//
// [SECTION] Where this container is safer than the original design
// - A factory that resolves the service it is building (directly or through others), or a cycle closed by a
//   registration added after a constructor was chosen, fails with the circular-dependency message instead of
//   recursing until the stack overflows (framework/ioc/core/InstanceBuildGuard.h).
// - A constructor is never called with none for a service parameter unless AllowToInjectDefaults is set: a
//   service that was registered when the constructor was chosen and gives none now (removed, or a factory gave
//   none) fails with "Unable to activate type '{0}'. There is no service of type '{1}' for its constructor.",
//   and an object of the wrong class with the invalid-cast message.
// - ServiceContainerOptions::Default() is immutable.
// - Count is kept in an atomic, so reading it without the lock is no data race.
// A scope's disposal still ends at the first error a disposable raises, leaving the rest undisposed, as
// designed.

#include "framework/ioc/FoundationIocTraits.h"
#include "framework/ioc/TypeNameHelper.h"
#include "framework/ioc/core/Container.h"

namespace Foundation::Ioc {

// Shared by both containers.
using IocCore::CallSiteChain;
using IocCore::CallSiteKind;
using IocCore::Constructor;
using IocCore::ConstructorInfo;
using IocCore::Constructors;
using IocCore::ConstructorTable;
using IocCore::IEnumerable;
using IocCore::IFluentGeneral;
using IocCore::IFluentImplementationFactory;
using IocCore::IFluentImplementationInstance;
using IocCore::IFluentImplementationType;
using IocCore::IReadOnlyCollection;
using IocCore::IReadOnlyList;
using IocCore::IServiceDescriptor;
using IocCore::IServiceFluentDescriptor;
using IocCore::IServiceProvider;
using IocCore::ServiceArray;
using IocCore::ServiceBinding;
using IocCore::ServiceBindingOptions;
using IocCore::ServiceContainerMode;
using IocCore::ServiceContainerOptions;
using IocCore::ServiceDescriptor;
using IocCore::ServiceFactory;
using IocCore::ServiceLifetime;
using IocCore::TypedFactory;

using IocCore::AddScopedService;
using IocCore::AddSingletonService;
using IocCore::AddTransientService;
using IocCore::CreateService;
using IocCore::GetRequiredService;
using IocCore::GetRequiredServices;
using IocCore::GetService;
using IocCore::GetServices;

// The game's container.
using IServiceScope = IocCore::IServiceScope<FoundationIocTraits>;
using IServiceScopeFactory = IocCore::IServiceScopeFactory<FoundationIocTraits>;
using IServiceContainer = IocCore::IServiceContainer<FoundationIocTraits>;
using ServiceContainer = IocCore::ServiceContainer<FoundationIocTraits>;
using ServiceProviderEngine = IocCore::ServiceProviderEngine<FoundationIocTraits>;
using ServiceProviderEngineScope = IocCore::ServiceProviderEngineScope<FoundationIocTraits>;
using ServiceEntity = IocCore::ServiceEntity<FoundationIocTraits>;
using ServiceEntityCollection = IocCore::ServiceEntityCollection<FoundationIocTraits>;
using ICallSite = IocCore::ICallSite<FoundationIocTraits>;
using CallSiteFactory = IocCore::CallSiteFactory<FoundationIocTraits>;
using CallSiteResolver = IocCore::CallSiteResolver<FoundationIocTraits>;
using ServiceProviderUtils = IocCore::ServiceProviderUtils<FoundationIocTraits>;
using FluentDescriptorBase = IocCore::FluentDescriptorBase<FoundationIocTraits>;
// ServiceFluentDescriptor<> is the untyped fluent registration, ServiceFluentDescriptor<T> the typed one.
template <class T = void> using ServiceFluentDescriptor = IocCore::ServiceFluentDescriptor<FoundationIocTraits, T>;

} // namespace Foundation::Ioc

// Instantiated once, in framework/ioc/Ioc.cpp.
extern template class IocCore::ServiceEntityCollection<Foundation::Ioc::FoundationIocTraits>;
extern template class IocCore::CallSiteFactory<Foundation::Ioc::FoundationIocTraits>;
extern template class IocCore::CallSiteResolver<Foundation::Ioc::FoundationIocTraits>;
extern template class IocCore::ServiceProviderEngine<Foundation::Ioc::FoundationIocTraits>;
extern template class IocCore::ServiceProviderEngineScope<Foundation::Ioc::FoundationIocTraits>;
extern template class IocCore::ServiceContainer<Foundation::Ioc::FoundationIocTraits>;
