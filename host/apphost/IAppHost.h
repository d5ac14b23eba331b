#pragma once
// IAppHost: the application host as its users see it: its container, its event hub, its lifecycle dispatcher, its
// storage service and the run (CommonAppHost.h).

#include "host/ioc/EventAggregator.h"
#include "host/ioc/Ioc.h"
#include "host/lifecycle/IAppLifecycleDispatcher.h"
#include "runtime/Task.h"

#include <memory>

namespace Modules::Zellum {

namespace Storage {
// Named only: the storage folder comes after the application host in the host's inner order, and a user of the
// host that calls the storage service includes host/storage/IStorageService.h.
class IStorageService;
} // namespace Storage

class IAppHost : public virtual Runtime::Object {
public:
    virtual std::shared_ptr<Ioc::IServiceContainer> ServiceContainer() const = 0;
    virtual std::shared_ptr<Ioc::IEventAggregator> EventAggregator() const = 0;
    virtual std::shared_ptr<IAppLifecycleDispatcher> AppLifecycleDispatcher() const = 0;
    virtual std::shared_ptr<Storage::IStorageService> StorageService() = 0;
    // A task that completes when the host has launched, or fails with the first error of the run.
    virtual Runtime::Task<void> RunAsync() = 0;
};
BRINDLE_TYPE(IAppHost, "Modules.Zellum", "IAppHost", Interface);

} // namespace Modules::Zellum
