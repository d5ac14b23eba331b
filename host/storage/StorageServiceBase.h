#pragma once
// StorageServiceBase: the host's storage service: it resolves the storage scopes to directories (each platform's
// GetScopeLocation), owns the data-source hub and factory it is given when the host runs (RunAsync with the
// plug-in's configuration), and, as a lifecycle handler, saves every data source when the application pauses.
//
// GetScopeDefaultLocation(root, scope): root + "/Roaming", "/Local" or "/Cache"; Undefined (or any other value)
// raises NotImplementedError "Unable to determine a root path for storage scope '${0}'" with the scope's name. The
// "$" before the placeholder is part of the message callers know, and is kept.
//
// OnAppPause saves every source (DataSourceHub::SaveAll). A failure is logged, with every source's error, and not
// raised: the pause walk goes on to the handlers after this one, and a quit completes, whatever one source does.
// Before the service has run there is nothing to save. DataSources and DataSourceFactory are none until then;
// RequireDataSources and RequireDataSourceFactory give them or fail with InvalidOperationError "The storage
// service has not been run: it has no data sources yet.".
//
// Thread safety: none; the main thread only.

#include "host/lifecycle/IAppLifecycleHandler.h"
#include "host/storage/IStorageService.h"
#include "host/storage/StorageServiceConfig.h"
#include "runtime/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace Modules::Zellum::Storage {

class StorageServiceBase : public IStorageService, public IAppLifecycleHandler {
public:
    static constexpr std::string_view RoamingDirectory = "Roaming";
    static constexpr std::string_view LocalDirectory = "Local";
    static constexpr std::string_view CacheDirectory = "Cache";

    static std::string GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope);

    std::shared_ptr<IDataSourceHub> DataSources() const override { return dataSources_; }
    std::shared_ptr<IDataSourceFactory> DataSourceFactory() const override { return dataSourceFactory_; }
    std::shared_ptr<IDataSourceHub> RequireDataSources() const;
    std::shared_ptr<IDataSourceFactory> RequireDataSourceFactory() const;

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override;
    void OnAppQuit() override {}

    // Takes the configuration's hub and factory; an already completed task.
    virtual Runtime::Task<void> RunAsync(const StorageServiceConfig& config);

protected:
    StorageServiceBase() = default;

    [[noreturn]] static void ThrowUndefinedScope(StorageScope scope);

private:
    std::shared_ptr<IDataSourceHub> dataSources_;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_;
};
BRINDLE_TYPE(StorageServiceBase, "Modules.Zellum.Storage", "StorageServiceBase", Abstract,
             Bases<IStorageService, IAppLifecycleHandler>);

} // namespace Modules::Zellum::Storage
