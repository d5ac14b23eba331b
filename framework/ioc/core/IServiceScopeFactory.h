#pragma once
// IServiceScopeFactory<Traits>: makes scopes of one container.

#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/Object.h"

#include <memory>

namespace IocCore {

template <class Traits> class IServiceScopeFactory : public virtual Runtime::Object {
public:
    // A new scope, owned by the caller.
    virtual std::shared_ptr<IServiceScope<Traits>> CreateScope() = 0;
};

BRINDLE_IOC_TRAITS_TYPE(IServiceScopeFactory, BrindleTraits::ContainerNamespace, "IServiceScopeFactory", Interface);

} // namespace IocCore
