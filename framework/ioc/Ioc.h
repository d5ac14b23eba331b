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
#include "runtime/ioc/ConstructorInfo.h"
#include "runtime/ioc/ConstructorTable.h"
#include "runtime/ioc/FluentDescriptorBase.h"
#include "runtime/ioc/Forward.h"
#include "runtime/ioc/IFluentGeneral.h"
#include "runtime/ioc/IFluentImplementationFactory.h"
#include "runtime/ioc/IFluentImplementationInstance.h"
#include "runtime/ioc/IFluentImplementationType.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/IServiceFluentDescriptor.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceCollectionTypes.h"
#include "runtime/ioc/ServiceContainerOptions.h"
#include "runtime/ioc/ServiceDescriptor.h"
#include "runtime/ioc/ServiceDescriptorExtensions.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceFluentDescriptor.h"
#include "runtime/ioc/ServiceFluentDescriptorExtensions.h"
#include "runtime/ioc/ServiceLifetime.h"
#include "runtime/ioc/ServiceProviderExtension.h"

namespace Foundation::Ioc {

// Shared by every container built on the core. The machinery (the call sites, the call-site chain, factory and
// resolver, the entities and their collections) is only declared here; its headers are in runtime/ioc/.
using IocCore::CallSiteChain;
using IocCore::CallSiteFactory;
using IocCore::CallSiteKind;
using IocCore::CallSiteResolver;
using IocCore::Constructor;
using IocCore::ConstructorInfo;
using IocCore::Constructors;
using IocCore::ConstructorTable;
using IocCore::FluentDescriptorBase;
using IocCore::ICallSite;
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
using IocCore::ServiceEntity;
using IocCore::ServiceEntityCollection;
using IocCore::ServiceFactory;
using IocCore::ServiceFluentDescriptor;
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
