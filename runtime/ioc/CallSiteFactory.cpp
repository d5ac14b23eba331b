/*
 * Builds the recipe by which a registration's instance is later obtained, without creating the
 * instance. CreateCallSite picks the source and ApplyLifetime wraps it. For a constructor,
 * CreateConstructorCallSite tests the candidates through GetServiceTypes, which has the engine
 * build the parameters' call sites with the same chain. The finished site keeps the parameter
 * types, not the sites of its dependencies. A type must be on the chain before its parameters are
 * checked, or a cycle back to it would go unnoticed.
 */
#include "runtime/ioc/CallSiteFactory.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ConstructorTable.h"
#include "runtime/ioc/ServiceEntityCollection.h"
#include "runtime/ioc/ServiceProviderEngine.h"
#include "runtime/ioc/ServiceProviderEngineScope.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace IocCore {

CallSiteFactory::CallSitePointer CallSiteFactory::CreateCallSite(const ServiceEntity& entity, Scope& scope,
                                                                 CallSiteChain* chain) const {
    // The first source present decides, in the order instance, factory, type. The implementation
    // type is needed in all three cases, since it is read below as the cache key even for a ready
    // instance.
    CallSitePointer site;
    if (entity.ImplementationInstance() != nullptr) {
        site = std::make_shared<const ConstantCallSite>(entity.ImplementationInstance());
    } else if (entity.ImplementationFactory()) {
        site = std::make_shared<const FactoryCallSite>(entity.ImplementationFactory(), *entity.ImplementationType());
    } else if (entity.ImplementationType() != nullptr) {
        site = CreateConstructorCallSite(*entity.ImplementationType(), scope, chain);
    } else {
        throw Runtime::InvalidOperationError("Invalid service descriptor.");
    }
    return ApplyLifetime(std::move(site), *entity.ImplementationType(), entity.Lifetime());
}

CallSiteFactory::CallSitePointer CallSiteFactory::CreateConstructorCallSite(const Runtime::TypeInfo& type, Scope& scope,
                                                                            CallSiteChain* chain) const {
    const std::vector<ConstructorInfo>* listed = ConstructorTable::Find(type);
    if (listed == nullptr || listed->empty()) {
        throw Runtime::InvalidOperationError(ServiceProviderMessages::NoConstructorMatchExceptionMessage(type));
    }
    // Without parameters nothing can lead back to this type, so it is not put on the chain.
    if (listed->size() == 1 && listed->front().Parameters().empty()) {
        return std::make_shared<const ActivatorCallSite>(listed->front());
    }

    std::vector<const ConstructorInfo*> constructors;
    constructors.reserve(listed->size());
    for (const ConstructorInfo& constructor : *listed) {
        constructors.push_back(&constructor);
    }
    std::stable_sort(constructors.begin(), constructors.end(), [](const ConstructorInfo* a, const ConstructorInfo* b) {
        return a->Parameters().size() > b->Parameters().size();
    });

    // A null chain marks the start of a build, which then uses its own; a nested build continues
    // the caller's chain, so the whole path is visible to it.
    CallSiteChain ownChain;
    CallSiteChain& activeChain = chain != nullptr ? *chain : ownChain;
    activeChain.Add(type);

    // When defaults are allowed, GetServiceTypes rejects no constructor, but it still builds the
    // dependencies' call sites, so cycles are still found.
    const bool require = !scope.GetEngine().Options().AllowToInjectDefaults;
    const ConstructorInfo* best = nullptr;
    std::vector<const Runtime::TypeInfo*> bestTypes;
    std::unordered_set<const Runtime::TypeInfo*> bestSet;
    for (const ConstructorInfo* constructor : constructors) {
        std::optional<std::vector<const Runtime::TypeInfo*>> types =
            GetServiceTypes(*constructor, scope, activeChain, require);
        if (!types) {
            continue;
        }
        if (best == nullptr) {
            best = constructor;
            bestTypes = std::move(*types);
            bestSet.insert(bestTypes.begin(), bestTypes.end());
            continue;
        }
        // With (A, B) chosen, a later (B) is covered and ignored, while (A, C) brings in C and
        // throws. A parameterless constructor has an empty list, for which all_of is true, so it
        // never causes ambiguity.
        const bool subset = std::all_of(types->begin(), types->end(),
                                        [&](const Runtime::TypeInfo* t) { return bestSet.count(t) != 0; });
        if (!subset) {
            throw Runtime::InvalidOperationError(ServiceProviderMessages::AmbiguousConstructorExceptionMessage(type) +
                                                 "\n" + best->ToString() + "\n" + constructor->ToString());
        }
    }
    if (best == nullptr) {
        throw Runtime::InvalidOperationError(ServiceProviderMessages::UnableToActivateTypeExceptionMessage(type));
    }
    // The chain holds just the types on the current path. Were this one left on it, a second
    // parameter that also depends on it would be reported as a cycle.
    activeChain.Remove(type);
    return std::make_shared<const ConstructorCallSite>(*best, std::move(bestTypes));
}

CallSiteFactory::CallSitePointer CallSiteFactory::ApplyLifetime(CallSitePointer site, const Runtime::TypeInfo& cacheKey,
                                                                ServiceLifetime lifetime) const {
    if (site->Kind() == CallSiteKind::Constant) {
        return site;
    }
    // The key is the implementation type, not the service type, so two scoped registrations with
    // the same implementation type share one instance within a scope. Transients are not cached
    // and need no key.
    switch (lifetime) {
    case ServiceLifetime::Singleton:
        return std::make_shared<const SingletonCallSite>(std::move(site), cacheKey);
    case ServiceLifetime::Scoped:
        return std::make_shared<const ScopedCallSite>(std::move(site), cacheKey);
    case ServiceLifetime::Transient:
        return std::make_shared<const TransientCallSite>(std::move(site));
    }
    throw Runtime::ArgumentOutOfRangeError("descriptorLifetime");
}

std::optional<std::vector<const Runtime::TypeInfo*>>
CallSiteFactory::GetServiceTypes(const ConstructorInfo& constructor, Scope& scope, CallSiteChain& chain,
                                 bool require) const {
    std::vector<const Runtime::TypeInfo*> types;
    types.reserve(constructor.Parameters().size());
    for (const ParameterInfo& parameter : constructor.Parameters()) {
        // One entry is added per parameter, in order, because the resolver later reads the type of
        // parameter i from position i of this list.
        types.push_back(parameter.Type);
        const bool found = CheckCircularDependency(*parameter.Type, scope, chain);
        if (require && !found) {
            return std::nullopt;
        }
    }
    return types;
}

bool CallSiteFactory::CheckCircularDependency(const Runtime::TypeInfo& serviceType, Scope& scope,
                                              CallSiteChain& chain) const {
    return CheckServiceExact(serviceType, scope, chain) || CheckServiceCollection(serviceType, scope, chain);
}

bool CallSiteFactory::CheckServiceExact(const Runtime::TypeInfo& serviceType, Scope& scope,
                                        CallSiteChain& chain) const {
    ServiceProviderEngine& engine = scope.GetEngine();
    const ServiceEntityCollection collection = engine.GetServiceEntityCollection(serviceType);
    if (collection.Empty()) {
        return false;
    }
    // The returned site is dropped: the call is made so that a cycle or an unbuildable dependency
    // throws now. Only the last registration is built, as it is the one that answers a single
    // request.
    engine.GetServiceCallSite(*collection.Last(), scope, &chain);
    return true;
}

bool CallSiteFactory::CheckServiceCollection(const Runtime::TypeInfo& serviceType, Scope& scope,
                                             CallSiteChain& chain) const {
    if (!ServiceProviderMessages::IsServiceCollectionType(serviceType)) {
        return false;
    }
    ServiceProviderEngine& engine = scope.GetEngine();
    const ServiceEntityCollection collection =
        engine.GetServiceEntityCollection(*serviceType.GenericArguments().front());
    // An element type without registrations leaves the collection unserved, so a constructor
    // asking for it is passed over when services are required.
    if (collection.Empty()) {
        return false;
    }
    for (int i = 0; i < collection.Count(); ++i) {
        engine.GetServiceCallSite(*collection.Item(i), scope, &chain);
    }
    return true;
}

} // namespace IocCore
