#pragma once
// ServiceEntity: a container's own copy of one registration, made when it is added, and the call site
// built for it on first use.
//
// Thread safety: the registration fields are immutable; the call site is read and stored under a small lock of
// its own, and built under the entity's re-entrant build lock (see ServiceProviderEngine::GetServiceCallSite).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/CallSites.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceFactory.h"
#include "runtime/ioc/ServiceLifetime.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace IocCore {

class ServiceEntity {
public:
    using CallSitePointer = std::shared_ptr<const ICallSite>;

    // Copies the descriptor's fields as they are at this moment.
    explicit ServiceEntity(const IServiceDescriptor& descriptor);
    // One of the container's own registrations: a singleton of `type`, bound to itself, with a ready call site.
    ServiceEntity(const Runtime::TypeInfo& type, CallSitePointer callSite);

    ServiceEntity(const ServiceEntity&) = delete;
    ServiceEntity& operator=(const ServiceEntity&) = delete;
    ServiceEntity(ServiceEntity&&) = delete;
    ServiceEntity& operator=(ServiceEntity&&) = delete;
    ~ServiceEntity() = default;

    ServiceLifetime Lifetime() const noexcept { return lifetime_; }
    const std::vector<ServiceBinding>& Bindings() const noexcept { return bindings_; }
    const Runtime::TypeInfo* ImplementationType() const noexcept { return implementationType_; }
    const std::shared_ptr<Runtime::Object>& ImplementationInstance() const noexcept { return implementationInstance_; }
    const ServiceFactory& ImplementationFactory() const noexcept { return implementationFactory_; }

    CallSitePointer CallSite() const;
    void SetCallSite(CallSitePointer callSite);
    // Held while the call site is built; re-entrant, so that a cycle reaches the chain instead of deadlocking.
    std::recursive_mutex& BuildLock() const noexcept { return buildMutex_; }

    // Lifetime, implementation type, instance (the same object) and factory (the same function) are equal, and
    // the bindings are equal position by position.
    bool EqualsTo(const IServiceDescriptor& descriptor) const;
    bool ContainsServiceAbstraction(const Runtime::TypeInfo& type) const noexcept;
    // The binding for `type`, the later one when it is listed twice; InvalidCastError when there is none.
    const ServiceBinding& GetServiceAbstraction(const Runtime::TypeInfo& type) const;

private:
    const ServiceLifetime lifetime_;
    const std::vector<ServiceBinding> bindings_;
    const Runtime::TypeInfo* const implementationType_;
    const std::shared_ptr<Runtime::Object> implementationInstance_;
    const ServiceFactory implementationFactory_;

    mutable std::mutex callSiteMutex_;
    CallSitePointer callSite_;
    mutable std::recursive_mutex buildMutex_;
};

} // namespace IocCore
