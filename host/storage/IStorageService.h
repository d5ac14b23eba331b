#pragma once
// IStorageService: the application host's storage: its data-source hub and factory and the directories of the
// storage scopes (StorageServiceBase.h).

#include "host/storage/IDataSourceFactory.h"
#include "host/storage/IDataSourceHub.h"
#include "host/storage/StorageScope.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class IStorageService : public virtual Runtime::Object {
public:
    virtual std::shared_ptr<IDataSourceHub> DataSources() const = 0;
    virtual std::shared_ptr<IDataSourceFactory> DataSourceFactory() const = 0;
    virtual std::string GetScopeLocation(StorageScope scope) = 0;
};
BRINDLE_TYPE(IStorageService, "Modules.Zellum.Storage", "IStorageService", Interface);

} // namespace Modules::Zellum::Storage
