#pragma once
// The application host's own dependency-injection container, namespace Modules::Zellum::Ioc, separate from the
// game's, and its display names (Modules::Zellum::TypeNameHelper).
//
// The host builder makes one ServiceContainer per host; the host binds itself in it and its plug-ins register
// their services in it. A registration describes one implementation type (how its instance is obtained and how
// long it lives) and the abstractions it is bound to; a lookup asks for a type and gets the service bound to it
// last, a collection form (IEnumerable<T>, IReadOnlyList<T>, IReadOnlyCollection<T>) every service bound to T.
//
// Main types: ServiceContainer (IServiceContainer), ServiceDescriptor<> and ServiceDescriptor<T>
// (IServiceDescriptor), ServiceBinding with ServiceBindingOptions, ServiceLifetime, ServiceContainerOptions,
// IServiceScope from CreateScope(), the typed lookups (GetService<T>, GetRequiredService<T>, GetServices<T>,
// GetRequiredServices<T>), the one-call registrations (AddSingletonService<TImplementation, TAbstraction>, ...),
// the fluent registrations (CreateService(container).SetImplementationInstance(host).BindTo<IAppHost>(Exclusive)
// .AsSingleton()), the scene-object registrations (SceneObjectFluentDescriptor.h), ServiceEntity with its
// Validate (ServiceEntity.h), ServiceProviderUtilities and TypeNameHelper.
//
//     Modules::Zellum::Ioc::ServiceContainer container;
//     AddSingletonService<StorageServiceAndroid, IStorageService>(container, ServiceBindingOptions::Exclusive);
//     auto storage = GetRequiredService<IStorageService>(container);
//
// The container is one configuration (ZellumIoc, host/ioc/ZellumIoc.h) of the core in runtime/ioc/, whose module
// header (runtime/ioc/Configured.h) describes the design, the mapping to C++ and the safeguards; the game's
// container is another configuration of the same core, and the two differ only as that header lists. Here: the
// container's own types print "Modules.Zellum.Ioc.IServiceContainer", "Modules.Zellum.Ioc.ServiceContainer",
// "Modules.Zellum.Ioc.ServiceProviderUtilities", ... and the helper "Modules.Zellum.TypeNameHelper"; a collection
// form whose own registration gives none is answered from its element type's registrations
// (CollectionFallback::WhenNoInstance).
//
// CreateScope() gives the core's IServiceScope, whose object is this container's IServiceScope (a dynamic cast
// reaches it); IServiceScope::ServiceContainer() gives the engine, which is this container's IServiceContainer.
//
// Thread safety: any thread may register, remove, resolve and create scopes (see
// runtime/ioc/ServiceProviderEngine.h for the locks and their order).

#include "host/ioc/ZellumIoc.h"
#include "runtime/ioc/Configured.h"
#include "runtime/ioc/SharedNames.h"

namespace Modules::Zellum::Ioc {

// The types and operations every container of the core shares.
using namespace IocCore::SharedNames;

// The host's container.
using IServiceScope = IocCore::Configured::IServiceScope<ZellumIoc>;
using IServiceScopeFactory = IocCore::Configured::IServiceScopeFactory<ZellumIoc>;
using IServiceContainer = IocCore::Configured::IServiceContainer<ZellumIoc>;
using ServiceContainer = IocCore::Configured::ServiceContainer<ZellumIoc>;
using ServiceProviderUtilities = IocCore::Configured::ServiceProviderUtils<ZellumIoc>;
// Defined in runtime/ioc/ConfiguredEngine.h, which host/ioc/Ioc.cpp instantiates.
using ServiceProviderEngine = IocCore::Configured::ServiceProviderEngine<ZellumIoc>;
using ServiceProviderEngineScope = IocCore::Configured::ServiceProviderEngineScope<ZellumIoc>;

} // namespace Modules::Zellum::Ioc

namespace Modules::Zellum {

using TypeNameHelper = IocCore::Configured::TypeNameHelper<Ioc::ZellumIoc>;

} // namespace Modules::Zellum

// Instantiated once, in host/ioc/Ioc.cpp.
extern template class IocCore::Configured::ServiceContainer<Modules::Zellum::Ioc::ZellumIoc>;
