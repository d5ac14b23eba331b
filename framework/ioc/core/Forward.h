#pragma once
// Declarations of the container's class templates, which refer to one another. Each template takes the
// traits class of the container it belongs to (see framework/ioc/core/Container.h).

namespace IocCore {

template <class Traits> class IServiceScope;
template <class Traits> class IServiceScopeFactory;
template <class Traits> class IServiceContainer;
template <class Traits> class ServiceEntity;
template <class Traits> class ServiceEntityCollection;
template <class Traits> class ICallSite;
template <class Traits> class ICallSiteVisitor;
template <class Traits> class CallSiteFactory;
template <class Traits> class CallSiteResolver;
template <class Traits> class ServiceProviderEngine;
template <class Traits> class ServiceProviderEngineScope;
template <class Traits> class ServiceContainer;

} // namespace IocCore
