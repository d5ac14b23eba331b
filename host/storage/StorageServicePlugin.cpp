/*
 * Installs the storage service in two steps: ConfigureAsync registers the type in the host's
 * container, and RunAsync resolves it, adds it to the lifecycle dispatcher and starts it. The
 * order matters, since RunAsync requires the registration. The configuration is not read until
 * RunAsync, so changes made to it before then take effect.
 */
#include "host/storage/StorageServicePlugin.h"

#include "host/apphost/IAppHost.h"
#include "host/ioc/Ioc.h"
#include "host/lifecycle/AppLifecycleDispatcherExtensions.h"
#include "host/storage/StorageServiceAndroid.h"
#include "runtime/Errors.h"

namespace Modules::Zellum::Storage {

StorageServicePlugin::StorageServicePlugin(std::shared_ptr<StorageServiceConfig> config) : config_(std::move(config)) {
    if (config_ == nullptr) {
        throw Runtime::ArgumentNullError("config");
    }
}

Runtime::Task<void> StorageServicePlugin::ConfigureAsync(std::shared_ptr<IAppHost> host) {
    Ioc::AddSingletonService<StorageServiceAndroid, IStorageService>(*host->ServiceContainer(),
                                                                     Ioc::ServiceBindingOptions::Exclusive);
    return Runtime::Task<void>::CompletedTask();
}

Runtime::Task<void> StorageServicePlugin::RunAsync(std::shared_ptr<IAppHost> host) {
    const auto service = Ioc::GetRequiredService<IStorageService>(*host->ServiceContainer());
    // IStorageService offers neither RunAsync nor the lifecycle calls, so both steps below need
    // the base class.
    const auto base = std::dynamic_pointer_cast<StorageServiceBase>(service);
    if (base == nullptr) {
        throw Runtime::InvalidCastError("The storage service of type '" +
                                        TypeNameHelper::GetTypeDisplayName(service->GetType()) +
                                        "' is no Modules.Zellum.Storage.StorageServiceBase.");
    }
    // The service joins the dispatcher before it has a hub; a pause in that gap finds none and
    // saves nothing.
    AppLifecycleDispatcherExtensions::Add(*host->AppLifecycleDispatcher(), base, AppHostLayer::PostInternal, -1000);
    return base->RunAsync(*config_);
}

} // namespace Modules::Zellum::Storage
