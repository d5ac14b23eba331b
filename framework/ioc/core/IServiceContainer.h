#pragma once
// IServiceContainer<Traits>: a container: a provider (resolving in its root scope), a scope factory, disposable,
// and the registry of its registrations.

#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/IServiceDescriptor.h"
#include "framework/ioc/core/IServiceProvider.h"
#include "framework/ioc/core/IServiceScopeFactory.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/IDisposable.h"

namespace IocCore {

template <class Traits>
class IServiceContainer : public virtual IServiceProvider,
                          public virtual IServiceScopeFactory<Traits>,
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

BRINDLE_IOC_TRAITS_TYPE(IServiceContainer, BrindleTraits::ContainerNamespace, "IServiceContainer", Interface,
                        Bases<IServiceProvider, IServiceScopeFactory<BrindleTraits>, Runtime::IDisposable>);

} // namespace IocCore
