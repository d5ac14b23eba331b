/*
 * Connects the storage service to the host builder, through explicit calls and through a hook
 * installed during static initialization. AddStorageService gives the plug-in its own
 * configuration; ConfigureStorageService finds that plug-in and lets the caller edit the same
 * object, so it must come after the add and before the plug-in runs.
 */
#include "host/storage/StorageServicePluginExtension.h"

#include "host/apphost/IAppHostStorage.h"
#include "host/storage/IStorageService.h"
#include "host/storage/StorageServicePlugin.h"
#include "runtime/Errors.h"

namespace Modules::Zellum {

namespace {

// The host's way to its storage: the default builder gets the storage service's plug-in, and the host resolves the
// service from its container.
class HostStorage final : public IAppHostStorage {
public:
    void AddDefaultPlugin(IAppHostBuilder& builder) const override {
        StorageServicePluginExtension::AddStorageService(builder);
    }
    std::shared_ptr<Storage::IStorageService> ResolveService(Ioc::IServiceContainer& container) const override {
        return Ioc::GetRequiredService<Storage::IStorageService>(container);
    }
};

// Defined ahead of the flag below because objects in one source file are initialized in order, and
// Install receives this one by reference.
const HostStorage hostStorage;
// The comma expression yields true whatever Install returns, so the initializer serves only to
// make the call at startup.
[[maybe_unused]] const bool installed = (IAppHostStorage::Install(hostStorage), true);

} // namespace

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
    // An empty function is accepted and changes nothing, but a missing plug-in has already thrown
    // by here.
    if (action) {
        action(*plugin->Config());
    }
    return builder;
}

} // namespace Modules::Zellum
