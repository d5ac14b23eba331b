#pragma once
// CallSiteFactory<Traits>: builds the call site of a registration: which way its instance is obtained, the
// constructor choice with the dependency checks, and the lifetime wrapping.
//
// Constructor choice: the type's listed public constructors (ConstructorTable); none is an error; a single
// parameterless one is used without any check; otherwise they are tried with the most parameters first (equal
// counts in the order the type lists them). A constructor is usable when every parameter is served (its call
// site can be built), or always when the options allow defaults. The first usable one is chosen; a later usable
// one with a parameter type the chosen one lacks makes the choice ambiguous. Building a dependency's call site
// with the same chain is what finds cycles.
//
// Thread safety: stateless; called under the entity's build lock (see ServiceProviderEngine).

#include "framework/ioc/core/CallSiteChain.h"
#include "framework/ioc/core/CallSites.h"
#include "framework/ioc/core/ConstructorTable.h"
#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/ServiceEntity.h"
#include "framework/ioc/core/ServiceEntityCollection.h"
#include "framework/ioc/core/ServiceLifetime.h"
#include "framework/ioc/core/ServiceProviderUtils.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace IocCore {

template <class Traits> class CallSiteFactory {
public:
    using CallSitePointer = std::shared_ptr<const ICallSite<Traits>>;
    using Scope = ServiceProviderEngineScope<Traits>;
    using Utils = ServiceProviderUtils<Traits>;

    CallSitePointer CreateCallSite(const ServiceEntity<Traits>& entity, Scope& scope, CallSiteChain* chain) const {
        CallSitePointer site;
        if (entity.ImplementationInstance() != nullptr) {
            site = std::make_shared<const InnerCallSite<Traits, ConstantCallSite>>(
                ConstantCallSite(entity.ImplementationInstance()));
        } else if (entity.ImplementationFactory()) {
            site = std::make_shared<const InnerCallSite<Traits, FactoryCallSite>>(
                FactoryCallSite(entity.ImplementationFactory(), *entity.ImplementationType()));
        } else if (entity.ImplementationType() != nullptr) {
            site = CreateConstructorCallSite(*entity.ImplementationType(), scope, chain);
        } else {
            throw Runtime::InvalidOperationError("Invalid service descriptor.");
        }
        return ApplyLifetime(std::move(site), *entity.ImplementationType(), entity.Lifetime());
    }

    CallSitePointer CreateConstructorCallSite(const Runtime::TypeInfo& type, Scope& scope, CallSiteChain* chain) const {
        const std::vector<ConstructorInfo>* listed = ConstructorTable::Find(type);
        if (listed == nullptr || listed->empty()) {
            throw Runtime::InvalidOperationError(Utils::NoConstructorMatchExceptionMessage(type));
        }
        if (listed->size() == 1 && listed->front().Parameters().empty()) {
            return std::make_shared<const InnerCallSite<Traits, ActivatorCallSite>>(ActivatorCallSite(listed->front()));
        }

        std::vector<const ConstructorInfo*> constructors;
        constructors.reserve(listed->size());
        for (const ConstructorInfo& constructor : *listed) {
            constructors.push_back(&constructor);
        }
        std::stable_sort(constructors.begin(), constructors.end(),
                         [](const ConstructorInfo* a, const ConstructorInfo* b) {
                             return a->Parameters().size() > b->Parameters().size();
                         });

        CallSiteChain ownChain;
        CallSiteChain& activeChain = chain != nullptr ? *chain : ownChain;
        activeChain.Add(type);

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
            const bool subset = std::all_of(types->begin(), types->end(),
                                            [&](const Runtime::TypeInfo* t) { return bestSet.count(t) != 0; });
            if (!subset) {
                throw Runtime::InvalidOperationError(Utils::AmbiguousConstructorExceptionMessage(type) + "\n" +
                                                     best->ToString() + "\n" + constructor->ToString());
            }
        }
        if (best == nullptr) {
            throw Runtime::InvalidOperationError(Utils::UnableToActivateTypeExceptionMessage(type));
        }
        activeChain.Remove(type);
        return std::make_shared<const InnerCallSite<Traits, ConstructorCallSite>>(
            ConstructorCallSite(*best, std::move(bestTypes)));
    }

    // Wraps `site` by the lifetime; a ready instance stays unwrapped whatever the lifetime says.
    CallSitePointer ApplyLifetime(CallSitePointer site, const Runtime::TypeInfo& cacheKey,
                                  ServiceLifetime lifetime) const {
        if (site->Kind() == CallSiteKind::Constant) {
            return site;
        }
        switch (lifetime) {
        case ServiceLifetime::Singleton:
            return std::make_shared<const SingletonCallSite<Traits>>(std::move(site), cacheKey);
        case ServiceLifetime::Scoped:
            return std::make_shared<const ScopedCallSite<Traits>>(std::move(site), cacheKey);
        case ServiceLifetime::Transient:
            return std::make_shared<const TransientCallSite<Traits>>(std::move(site));
        }
        throw Runtime::ArgumentOutOfRangeError("descriptorLifetime");
    }

    // The constructor's parameter types in order, or none when `require` is set and a parameter is not served.
    std::optional<std::vector<const Runtime::TypeInfo*>>
    GetServiceTypes(const ConstructorInfo& constructor, Scope& scope, CallSiteChain& chain, bool require) const {
        std::vector<const Runtime::TypeInfo*> types;
        types.reserve(constructor.Parameters().size());
        for (const ParameterInfo& parameter : constructor.Parameters()) {
            types.push_back(parameter.Type);
            const bool found = CheckCircularDependency(*parameter.Type, scope, chain);
            if (require && !found) {
                return std::nullopt;
            }
        }
        return types;
    }

    // Whether `serviceType` is served, building the call sites of what serves it on the way.
    bool CheckCircularDependency(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const {
        return CheckServiceExact(serviceType, scope, chain) || CheckServiceCollection(serviceType, scope, chain);
    }

    bool CheckServiceExact(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const {
        auto& engine = scope.GetEngine();
        const ServiceEntityCollection<Traits> collection = engine.GetServiceEntityCollection(serviceType);
        if (collection.Empty()) {
            return false;
        }
        engine.GetServiceCallSite(*collection.Last(), scope, &chain);
        return true;
    }

    bool CheckServiceCollection(const Runtime::TypeInfo& serviceType, Scope& scope, CallSiteChain& chain) const {
        if (!Utils::IsServiceCollectionType(serviceType)) {
            return false;
        }
        auto& engine = scope.GetEngine();
        const ServiceEntityCollection<Traits> collection =
            engine.GetServiceEntityCollection(*serviceType.GenericArguments().front());
        if (collection.Empty()) {
            return false;
        }
        for (int i = 0; i < collection.Count(); ++i) {
            engine.GetServiceCallSite(*collection.Item(i), scope, &chain);
        }
        return true;
    }
};

} // namespace IocCore
