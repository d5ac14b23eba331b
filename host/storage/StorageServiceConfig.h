#pragma once
// StorageServiceConfig: what the storage plug-in hands its service when the host runs: a new DataSourceHub, made
// with the configuration, and the factory (a new DataSourceFactory unless replaced, for instance through
// StorageServicePluginExtension::ConfigureStorageService).
//
// Thread safety: none; the main thread only.

#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceHub.h"

#include <memory>

namespace Modules::Zellum::Storage {

class StorageServiceConfig final : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(StorageServiceConfig)

    const std::shared_ptr<IDataSourceHub>& DataSources() const noexcept { return dataSources_; }
    const std::shared_ptr<IDataSourceFactory>& DataSourceFactory() const noexcept { return dataSourceFactory_; }
    // ArgumentNullError("value") for none.
    void SetDataSourceFactory(std::shared_ptr<IDataSourceFactory> factory);

private:
    std::shared_ptr<IDataSourceHub> dataSources_ = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_ = std::make_shared<Storage::DataSourceFactory>();
};
BRINDLE_TYPE(StorageServiceConfig, "Modules.Zellum.Storage", "StorageServiceConfig");

} // namespace Modules::Zellum::Storage
