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
// The container is one configuration (FoundationIoc, framework/ioc/FoundationIoc.h) of the core in
// runtime/ioc/, whose module header (runtime/ioc/Configured.h) describes the design, the mapping to C++ and the
// safeguards; the application host's container is another configuration of the same core. The aliases below give
// the core's types their Foundation::Ioc names. The container's own types print "Foundation.Ioc.IServiceContainer",
// "Foundation.Ioc.ServiceContainer", "Foundation.Ioc.ServiceProviderUtils", ... and its helper
// "Foundation.TypeNameHelper"; the types both containers share print their platform names
// ("System.IServiceProvider", "System.IDisposable", "System.Collections.Generic.IReadOnlyList<...>").
//
// CreateScope() gives the core's IServiceScope, whose object is this container's IServiceScope (a dynamic cast
// reaches it); IServiceScope::ServiceContainer() likewise gives the engine, which is this container's
// IServiceContainer.
//
// The scene-object registration (an engine object loaded from the resources, copied into the scene on
// resolution) is framework/ioc/SceneObjectFluentDescriptor.h, on the game's side only, since the core does not
// depend on the engine.
//
// Thread safety: any thread may register, remove, resolve and create scopes (see
// runtime/ioc/ServiceProviderEngine.h for the locks and their order).

#include "framework/ioc/FoundationIoc.h"
#include "framework/ioc/TypeNameHelper.h"
#include "runtime/ioc/Configured.h"
#include "runtime/ioc/SharedNames.h"

namespace Foundation::Ioc {

// Shared by every container built on the core (runtime/ioc/SharedNames.h).
using namespace IocCore::SharedNames;
using IocCore::ServiceEntity;

// The game's container.
using IServiceScope = IocCore::Configured::IServiceScope<FoundationIoc>;
using IServiceScopeFactory = IocCore::Configured::IServiceScopeFactory<FoundationIoc>;
using IServiceContainer = IocCore::Configured::IServiceContainer<FoundationIoc>;
using ServiceContainer = IocCore::Configured::ServiceContainer<FoundationIoc>;
using ServiceProviderUtils = IocCore::Configured::ServiceProviderUtils<FoundationIoc>;
// Defined in runtime/ioc/ConfiguredEngine.h, which framework/ioc/Ioc.cpp instantiates.
using ServiceProviderEngine = IocCore::Configured::ServiceProviderEngine<FoundationIoc>;
using ServiceProviderEngineScope = IocCore::Configured::ServiceProviderEngineScope<FoundationIoc>;

} // namespace Foundation::Ioc

// Instantiated once, in framework/ioc/Ioc.cpp.
extern template class IocCore::Configured::ServiceContainer<Foundation::Ioc::FoundationIoc>;
