#pragma once
// IocCore::SharedNames: the types and operations that every container built on the core shares, for a container's
// public header to take into its own namespace with one using-directive:
//
//     namespace Modules::Zellum::Ioc {
//     using namespace IocCore::SharedNames;
//     using ServiceContainer = IocCore::Configured::ServiceContainer<ZellumIoc>;   // and its other own types
//     }
//
// Then Modules::Zellum::Ioc::ServiceLifetime, Modules::Zellum::Ioc::AddSingletonService<...> and so on name the
// core's. The machinery (the call sites, the call-site chain, factory and resolver, the entities and their
// collections) is only declared here (Forward.h); its headers are in runtime/ioc/.
//
// Thread safety: names only.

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

namespace IocCore::SharedNames {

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

} // namespace IocCore::SharedNames
