#pragma once
// StorageServicePluginExtension (namespace Modules::Zellum): AddStorageService adds a new StorageServicePlugin with
// a new configuration to the builder; ConfigureStorageService calls an action with the configuration of the
// builder's storage plug-in (InvalidOperationError "The storage service plug-in has not been added to the
// builder." when there is none). Both give the builder.

#include "host/apphost/IAppHostBuilder.h"
#include "host/storage/StorageServiceConfig.h"

#include <functional>

namespace Modules::Zellum {

class StorageServicePluginExtension {
public:
    StorageServicePluginExtension() = delete;

    static IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
    static IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                                    const std::function<void(Storage::StorageServiceConfig&)>& action);
};

} // namespace Modules::Zellum
