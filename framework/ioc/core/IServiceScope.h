#pragma once
// IServiceScope<Traits>: a resolution scope of one container: a provider with its own cache of scoped
// instances, disposable.

#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/IServiceProvider.h"
#include "framework/ioc/core/TraitsType.h"
#include "runtime/IDisposable.h"

#include <memory>

namespace IocCore {

template <class Traits> class IServiceScope : public virtual IServiceProvider, public virtual Runtime::IDisposable {
public:
    // The container the scope belongs to.
    virtual std::shared_ptr<IServiceContainer<Traits>> ServiceContainer() = 0;
};

BRINDLE_IOC_TRAITS_TYPE(IServiceScope, BrindleTraits::ContainerNamespace, "IServiceScope", Interface,
                        Bases<IServiceProvider, Runtime::IDisposable>);

} // namespace IocCore
