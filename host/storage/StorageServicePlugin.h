#pragma once
// StorageServicePlugin: the plug-in that installs the storage service into a host, at layer PostInternal (90).
//
// Setup does nothing. ConfigureAsync registers StorageServiceAndroid as the exclusive singleton answer to
// IStorageService. RunAsync resolves it (it must be a StorageServiceBase: InvalidCastError otherwise), adds it to
// the host's lifecycle dispatcher at layer PostInternal, order -1000, and runs it with the configuration, which
// hands it the hub and the factory. The pause walk therefore saves every source after the handlers of lower
// layers and of layer 90 with a higher order, and before those of layer 90 with a lower order and of higher
// layers.
//
// Thread safety: none; the main thread only.

#include "host/apphost/IAppHostPlugin.h"
#include "host/storage/StorageServiceConfig.h"

#include <memory>

namespace Modules::Zellum::Storage {

class StorageServicePlugin final : public IAppHostPlugin {
public:
    BRINDLE_OBJECT(StorageServicePlugin)

    explicit StorageServicePlugin(std::shared_ptr<StorageServiceConfig> config);

    const std::shared_ptr<StorageServiceConfig>& Config() const noexcept { return config_; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder& /*builder*/) override {}
    Runtime::Task<void> ConfigureAsync(std::shared_ptr<IAppHost> host) override;
    Runtime::Task<void> RunAsync(std::shared_ptr<IAppHost> host) override;

private:
    std::shared_ptr<StorageServiceConfig> config_;
};
BRINDLE_TYPE(StorageServicePlugin, "Modules.Zellum.Storage", "StorageServicePlugin", Bases<IAppHostPlugin>);

} // namespace Modules::Zellum::Storage
