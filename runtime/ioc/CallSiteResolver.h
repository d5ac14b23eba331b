#pragma once
// CallSiteResolver: turns a request into an instance. The registration bound last to the requested type
// answers; a collection form (IEnumerable<T>, IReadOnlyCollection<T>, IReadOnlyList<T>) that nothing is bound to
// answers with an array of every registration bound to T, oldest first (an empty one gives none); otherwise
// nothing answers. Under the configuration's CollectionFallback::WhenNoInstance a collection form whose own
// registration gives none is answered from T as well. Each
// registration's instance comes from walking its call site: singletons are cached and owned in the root scope,
// scoped instances in the resolving scope, transients are new every time.
//
// Two safeguards that the call sites alone do not give (see the module header, Configured.h):
//   - a build that re-enters itself on one thread (a factory resolving its own service) fails with the
//     circular-dependency message (InstanceBuildGuard) instead of exhausting the stack;
//   - a constructor is never called with none for a service parameter unless the options allow defaults: a
//     service that was there when the constructor was chosen and gives none now fails with a clear error, and
//     a service of the wrong class fails with the invalid-cast message.
//
// Thread safety: stateless; the locks are the scopes' (see ServiceProviderEngineScope).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/CallSites.h"
#include "runtime/ioc/ServiceEntity.h"

#include <memory>

namespace IocCore {

class CallSiteResolver final : public ICallSiteVisitor {
public:
    Result Resolve(const Runtime::TypeInfo& serviceType, Scope& scope);

    bool TryResolveExact(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service);
    bool TryResolveCollection(const Runtime::TypeInfo& serviceType, Scope& scope, Result& service);
    Result ResolveServiceImplementation(Scope& scope, ServiceEntity& entity);

    Result VisitTransientCallSite(const TransientCallSite& site, Scope& scope) override;
    Result VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) override;
    // A singleton, and everything it needs, is resolved, cached and owned in the root scope.
    Result VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) override;
    Result VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) override;
    Result VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) override;
    Result VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) override;
    Result VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) override;
};

} // namespace IocCore
