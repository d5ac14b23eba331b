#pragma once
// IServiceContainer: a container: a provider (resolving in its root scope), a scope factory, disposable, and the
// registry of its registrations.
//
// The core's form is shared by every container, so that the typed registrations and the fluent descriptors serve
// them all; each container's own form (Configured::IServiceContainer<C>, Configured.h) derives from it and carries
// the container's display name.

#include "runtime/IDisposable.h"
#include "runtime/ioc/IServiceDescriptor.h"
#include "runtime/ioc/IServiceProvider.h"
#include "runtime/ioc/IServiceScopeFactory.h"

namespace IocCore {

class IServiceContainer : public virtual IServiceProvider,
                          public virtual IServiceScopeFactory,
                          public virtual Runtime::IDisposable {
public:
    // The number of registered implementation types, the container's three own registrations included.
    virtual int Count() const = 0;
    // Adds a registration; refused (and nothing changes) for a duplicate implementation type or a binding that
    // breaks an exclusive binding.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    // Removes the registration of the descriptor's implementation type when it equals the descriptor field by
    // field; returns whether it did.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;
};

} // namespace IocCore
