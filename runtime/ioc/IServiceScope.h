#pragma once
// IServiceScope: a resolution scope of one container: a provider with its own cache of scoped instances,
// disposable.
//
// The core's form is shared by every container; each container's own form (Configured::IServiceScope<C>,
// Configured.h) derives from it and carries the container's display name.

#include "runtime/IDisposable.h"
#include "runtime/ioc/IServiceProvider.h"

#include <memory>

namespace IocCore {

class IServiceContainer;

class IServiceScope : public virtual IServiceProvider, public virtual Runtime::IDisposable {
public:
    // The container the scope belongs to (its engine, which is also the container's IServiceContainer form).
    virtual std::shared_ptr<IServiceContainer> ServiceContainer() = 0;
};

} // namespace IocCore
