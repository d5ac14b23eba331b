#pragma once
// CallSiteResolver<Traits>: turns a request into an instance. The registration bound last to the requested
// type answers; a collection form (IEnumerable<T>, IReadOnlyCollection<T>, IReadOnlyList<T>) that nothing is
// bound to answers with an array of every registration bound to T, oldest first; otherwise nothing answers.
// Each registration's instance comes from walking its call site: singletons are cached and owned in the root
// scope, scoped instances in the resolving scope, transients are new every time.
//
// Two safeguards that the call sites alone do not give (see the module header):
//   - a build that re-enters itself on one thread (a factory resolving its own service) fails with the
//     circular-dependency message (InstanceBuildGuard) instead of exhausting the stack;
//   - a constructor is never called with none for a service parameter unless the options allow defaults: a
//     service that was there when the constructor was chosen and gives none now fails with a clear error, and
//     a service of the wrong class fails with the invalid-cast message.
//
// Thread safety: stateless; the locks are the scopes' (see ServiceProviderEngineScope).

#include "framework/ioc/core/CallSites.h"
#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/InstanceBuildGuard.h"
#include "framework/ioc/core/ServiceArray.h"
#include "framework/ioc/core/ServiceEntity.h"
#include "framework/ioc/core/ServiceEntityCollection.h"
#include "framework/ioc/core/ServiceProviderUtils.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace IocCore {

template <class Traits> class CallSiteResolver final : public ICallSiteVisitor<Traits> {
public:
    using Scope = ServiceProviderEngineScope<Traits>;
    using Result = std::shared_ptr<Runtime::Object>;
    using Utils = ServiceProviderUtils<Traits>;

    Result Resolve(const Runtime::TypeInfo& serviceType, Scope& scope) {
        Result service;
        if (TryResolveExact(serviceType, scope, service)) {
            return service;
        }
        if (TryResolveCollection(serviceType, scope, service)) {
            return service;
        }
        return nullptr;
    }

    bool TryResolveExact(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service) {
        const ServiceEntityCollection<Traits> collection = scope.GetEngine().GetServiceEntityCollection(serviceType);
        if (collection.Empty()) {
            return false;
        }
        service = ResolveServiceImplementation(scope, *collection.Last());
        return true;
    }

    bool TryResolveCollection(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service) {
        if (!Utils::IsServiceCollectionType(serviceType)) {
            return false;
        }
        const Runtime::TypeInfo& elementType = *serviceType.GenericArguments().front();
        const ServiceEntityCollection<Traits> collection = scope.GetEngine().GetServiceEntityCollection(elementType);
        if (collection.Empty()) {
            return false;
        }
        std::vector<Result> items;
        items.reserve(static_cast<std::size_t>(collection.Count()));
        for (int i = 0; i < collection.Count(); ++i) {
            items.push_back(ResolveServiceImplementation(scope, *collection.Item(i)));
        }
        std::optional<std::size_t> mismatch;
        service = ServiceArrayBuilders::Build(elementType, items, mismatch);
        if (mismatch) {
            throw Runtime::InvalidCastError(
                Utils::InvalidServiceAbstractionTypeExceptionMessage(items[*mismatch]->GetType(), elementType));
        }
        return true;
    }

    Result ResolveServiceImplementation(Scope& scope, ServiceEntity<Traits>& entity) {
        const auto site = scope.GetEngine().GetServiceCallSite(entity, scope, nullptr);
        return site->Accept(*this, scope);
    }

    Result VisitTransientCallSite(const TransientCallSite<Traits>& site, Scope& scope) override {
        Result service = site.CallSite().Accept(*this, scope);
        if (scope.GetEngine().Options().CaptureDisposableTransientServices) {
            return scope.CaptureDisposable(std::move(service));
        }
        return service;
    }

    Result VisitScopedCallSite(const ScopedCallSite<Traits>& site, Scope& scope) override {
        std::lock_guard lock(scope.Lock());
        if (const Result* cached = scope.FindResolved(site.CacheKey())) {
            return *cached;
        }
        Result service = scope.CaptureDisposable(site.CallSite().Accept(*this, scope));
        scope.StoreResolved(site.CacheKey(), service);
        return service;
    }

    // A singleton, and everything it needs, is resolved, cached and owned in the root scope.
    Result VisitSingletonCallSite(const SingletonCallSite<Traits>& site, Scope& scope) override {
        return VisitScopedCallSite(site, scope.GetEngine().RootScope());
    }

    Result VisitActivatorCallSite(const ActivatorCallSite& site, Scope& /*scope*/) override {
        const InstanceBuildGuard guard(&site, site.ImplementationType());
        return site.Constructor().Invoke({});
    }

    Result VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) override {
        const ConstructorInfo& constructor = site.Constructor();
        const InstanceBuildGuard guard(&site, constructor.DeclaringType());
        const bool allowDefaults = scope.GetEngine().Options().AllowToInjectDefaults;
        std::vector<Result> arguments(constructor.Parameters().size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const ParameterInfo& parameter = constructor.Parameters()[i];
            if (!parameter.IsService) {
                continue;
            }
            Result argument = scope.GetEngine().GetService(*site.ServiceTypes()[i], scope);
            if (argument == nullptr) {
                if (!allowDefaults) {
                    throw Runtime::InvalidOperationError(Utils::MissingConstructorArgumentExceptionMessage(
                        constructor.DeclaringType(), *parameter.Type));
                }
            } else if (!parameter.Accepts(*argument)) {
                throw Runtime::InvalidCastError(
                    Utils::InvalidServiceAbstractionTypeExceptionMessage(argument->GetType(), *parameter.Type));
            }
            arguments[i] = std::move(argument);
        }
        return constructor.Invoke(arguments);
    }

    Result VisitConstantCallSite(const ConstantCallSite& site, Scope& /*scope*/) override {
        return site.ImplementationInstance();
    }

    Result VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) override {
        const InstanceBuildGuard guard(&site, site.ImplementationType());
        return site.ImplementationFactory()(scope);
    }
};

} // namespace IocCore
