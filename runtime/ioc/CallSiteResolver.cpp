/*
 * Answers a request by finding the registrations for a type, getting each one's call site from the
 * engine and walking it with this object as the visitor. Lifetime visits run first and call Accept
 * on the site they wrap, which reaches the visit that produces the object. Constructor arguments
 * go back through the engine, so one request can recurse through many sites. Cached and captured
 * instances are kept in the scope passed along, not here.
 */
#include "runtime/ioc/CallSiteResolver.h"

#include "runtime/Errors.h"
#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/InstanceBuildGuard.h"
#include "runtime/ioc/ServiceCollectionTypes.h"
#include "runtime/ioc/ServiceEntityCollection.h"
#include "runtime/ioc/ServiceProviderEngine.h"
#include "runtime/ioc/ServiceProviderEngineScope.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace IocCore {

CallSiteResolver::Result CallSiteResolver::Resolve(const Runtime::TypeInfo& serviceType, Scope& scope) {
    Result service;
    // A bound registration that gives null ends the request under WhenUnbound. Under
    // WhenNoInstance the search goes on, and a type that is not a collection form still ends with
    // null.
    if (TryResolveExact(serviceType, scope, service) &&
        (service != nullptr || scope.GetEngine().Fallback() == CollectionFallback::WhenUnbound)) {
        return service;
    }
    if (TryResolveCollection(serviceType, scope, service)) {
        return service;
    }
    return nullptr;
}

// The return value tells whether something is bound, not whether an instance came out: it can be
// true with `service` null.
bool CallSiteResolver::TryResolveExact(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service) {
    const ServiceEntityCollection collection = scope.GetEngine().GetServiceEntityCollection(serviceType);
    if (collection.Empty()) {
        return false;
    }
    service = ResolveServiceImplementation(scope, *collection.Last());
    return true;
}

bool CallSiteResolver::TryResolveCollection(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service) {
    if (!ServiceProviderMessages::IsServiceCollectionType(serviceType)) {
        return false;
    }
    const Runtime::TypeInfo& elementType = *serviceType.GenericArguments().front();
    const ServiceEntityCollection collection = scope.GetEngine().GetServiceEntityCollection(elementType);
    if (collection.Empty()) {
        return false;
    }
    std::vector<Result> items;
    items.reserve(static_cast<std::size_t>(collection.Count()));
    for (int i = 0; i < collection.Count(); ++i) {
        items.push_back(ResolveServiceImplementation(scope, *collection.Item(i)));
    }
    std::optional<std::size_t> mismatch;
    // A failed build reports the offending item as an index into `items`, from which the message
    // takes the actual type.
    service = ServiceArrayBuilders::Build(elementType, items, mismatch);
    if (mismatch) {
        throw Runtime::InvalidCastError(ServiceProviderMessages::InvalidServiceAbstractionTypeExceptionMessage(
            items[*mismatch]->GetType(), elementType));
    }
    return true;
}

CallSiteResolver::Result CallSiteResolver::ResolveServiceImplementation(Scope& scope, ServiceEntity& entity) {
    // The null chain starts a new dependency path for this registration.
    const auto site = scope.GetEngine().GetServiceCallSite(entity, scope, nullptr);
    return site->Accept(*this, scope);
}

CallSiteResolver::Result CallSiteResolver::VisitTransientCallSite(const TransientCallSite& site, Scope& scope) {
    Result service = site.CallSite().Accept(*this, scope);
    if (scope.GetEngine().Options().CaptureDisposableTransientServices) {
        return scope.CaptureDisposable(std::move(service));
    }
    return service;
}

CallSiteResolver::Result CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) {
    // The lock is held from lookup to storing, so two threads cannot both create the instance.
    // Dependencies scoped to the same scope take it again on this thread during the build, so it
    // has to allow re-entry.
    std::lock_guard lock(scope.Lock());
    if (const Result* cached = scope.FindResolved(site.CacheKey())) {
        return *cached;
    }
    // Storing comes last: if the build throws, nothing is cached and the next request tries again.
    Result service = scope.CaptureDisposable(site.CallSite().Accept(*this, scope));
    scope.StoreResolved(site.CacheKey(), service);
    return service;
}

CallSiteResolver::Result CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) {
    // The root scope replaces the caller's for the whole walk below, so a scoped dependency of a
    // singleton is the root scope's instance. Calling the visit directly matters: Accept on this
    // site would dispatch back here without end.
    return VisitScopedCallSite(site, scope.GetEngine().RootScope());
}

CallSiteResolver::Result CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& site, Scope& /*scope*/) {
    const InstanceBuildGuard guard(&site, site.ImplementationType());
    return site.Constructor().Invoke({});
}

CallSiteResolver::Result CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) {
    const ConstructorInfo& constructor = site.Constructor();
    // The guard is set before the arguments are resolved, because resolving them is where the
    // build can come back to this same site.
    const InstanceBuildGuard guard(&site, constructor.DeclaringType());
    const bool allowDefaults = scope.GetEngine().Options().AllowToInjectDefaults;
    // Slots start as null and stay so for parameters that are not services, and for absent
    // services when defaults are allowed.
    std::vector<Result> arguments(constructor.Parameters().size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ParameterInfo& parameter = constructor.Parameters()[i];
        if (!parameter.IsService) {
            continue;
        }
        Result argument = scope.GetEngine().Resolve(*site.ServiceTypes()[i], scope);
        if (argument == nullptr) {
            if (!allowDefaults) {
                throw Runtime::InvalidOperationError(
                    ServiceProviderMessages::MissingConstructorArgumentExceptionMessage(constructor.DeclaringType(),
                                                                                        *parameter.Type));
            }
        } else if (!parameter.Accepts(*argument)) {
            throw Runtime::InvalidCastError(ServiceProviderMessages::InvalidServiceAbstractionTypeExceptionMessage(
                argument->GetType(), *parameter.Type));
        }
        arguments[i] = std::move(argument);
    }
    return constructor.Invoke(arguments);
}

CallSiteResolver::Result CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& site, Scope& /*scope*/) {
    return site.ImplementationInstance();
}

CallSiteResolver::Result CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) {
    // The factory receives the scope and may resolve from it, so the guard has to last until the
    // factory returns.
    const InstanceBuildGuard guard(&site, site.ImplementationType());
    return site.ImplementationFactory()(scope);
}

} // namespace IocCore
