/*
 * Holds the part of the storage service that is the same on each platform: joining a scope's
 * subdirectory to a root, keeping the hub and factory, and saving on pause. RunAsync fills both
 * pointers from the configuration. Until then the Require methods throw, while OnAppPause returns
 * quietly, because a pause may come at a time when nothing has been loaded.
 */
#include "host/storage/StorageServiceBase.h"

#include "engine/core/Debug.h"
#include "engine/files/Path.h"
#include "runtime/Errors.h"

#include <exception>

namespace Modules::Zellum::Storage {

std::string StorageServiceBase::GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope) {
    switch (scope) {
    case StorageScope::Roaming:
        return Engine::Path::Combine(rootPath, RoamingDirectory);
    case StorageScope::Local:
        return Engine::Path::Combine(rootPath, LocalDirectory);
    case StorageScope::Cache:
        return Engine::Path::Combine(rootPath, CacheDirectory);
    default:
        // This call does not return, so the branch needs no value; it also catches numbers outside
        // the enum.
        ThrowUndefinedScope(scope);
    }
}

void StorageServiceBase::ThrowUndefinedScope(StorageScope scope) {
    throw Runtime::NotImplementedError("Unable to determine a root path for storage scope '$" +
                                       Runtime::EnumName(scope) + "'");
}

std::shared_ptr<IDataSourceHub> StorageServiceBase::RequireDataSources() const {
    if (dataSources_ == nullptr) {
        throw Runtime::InvalidOperationError("The storage service has not been run: it has no data sources yet.");
    }
    // The caller gets shared ownership, so its hub stays alive even if a later RunAsync puts
    // another in place.
    return dataSources_;
}

std::shared_ptr<IDataSourceFactory> StorageServiceBase::RequireDataSourceFactory() const {
    if (dataSourceFactory_ == nullptr) {
        throw Runtime::InvalidOperationError("The storage service has not been run: it has no data sources yet.");
    }
    return dataSourceFactory_;
}

void StorageServiceBase::OnAppPause() {
    if (dataSources_ == nullptr) {
        return;
    }
    try {
        dataSources_->SaveAll();
    } catch (const Runtime::AggregateError& error) {
        // The summary carries only the aggregate's own message, so each inner error is then logged
        // with its exception.
        Engine::Debug::LogError(std::string("Saving the data sources on pause failed: ") + error.what());
        for (const std::exception_ptr& inner : error.InnerErrors()) {
            Engine::Debug::LogException(inner);
        }
    }
}

// The pointers are shared with the configuration, not cloned, and are set before the task is
// returned, so the Require methods work as soon as this call ends. A second run replaces both.
Runtime::Task<void> StorageServiceBase::RunAsync(const StorageServiceConfig& config) {
    dataSources_ = config.DataSources();
    dataSourceFactory_ = config.DataSourceFactory();
    return Runtime::Task<void>::CompletedTask();
}

} // namespace Modules::Zellum::Storage
