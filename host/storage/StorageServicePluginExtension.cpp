#include "host/storage/StorageServicePluginExtension.h"

#include "host/storage/StorageServicePlugin.h"
#include "runtime/Errors.h"

namespace Modules::Zellum {

IAppHostBuilder& StorageServicePluginExtension::AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(
        std::make_shared<Storage::StorageServicePlugin>(std::make_shared<Storage::StorageServiceConfig>()));
}

IAppHostBuilder& StorageServicePluginExtension::ConfigureStorageService(
    IAppHostBuilder& builder, const std::function<void(Storage::StorageServiceConfig&)>& action) {
    const auto plugin = builder.GetPlugin<Storage::StorageServicePlugin>();
    if (plugin == nullptr) {
        throw Runtime::InvalidOperationError("The storage service plug-in has not been added to the builder.");
    }
    if (action) {
        action(*plugin->Config());
    }
    return builder;
}

} // namespace Modules::Zellum
