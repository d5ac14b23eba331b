#pragma once
// DataModelSingleton<T>: a model type with one shared instance (T derives from DataModelSingleton<T>), found in the
// active host's hub under T's simple name or made with the host's default source and loaded on first use.
//
// Instance: the kept instance while its source still holds it; otherwise the hub's source for T's simple name
// (InvalidCastError when it is one of another model type), or a new default source added to the hub, is loaded
// and its model kept. A source deleted or closed meanwhile is loaded again, so the instance is never a model that
// its source no longer saves. Close closes the source with saving, unregisters it from the hub and forgets the
// instance; the next Instance makes a new source and reads again. A close whose save fails changes nothing (the
// source stays open and registered, so nothing is lost and the next pause saves it). Without an active host,
// InvalidOperationError "No application host is active: the data model '{0}' has no storage." instead of a null
// dereference.
//
// Thread safety: none; the main thread only.

#include "host/apphost/AppHost.h"
#include "host/apphost/IAppHost.h"
#include "host/storage/DataModel.h"
#include "host/storage/DataSourceHubExtensions.h"
#include "host/storage/StorageServiceBase.h"
#include "runtime/Errors.h"

#include <memory>

namespace Modules::Zellum::Storage {

template <class T> class DataModelSingleton : public DataModel {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& kept = instance();
        if (kept != nullptr) {
            const auto source = kept->DataSource();
            if (source != nullptr && source->DataModel() == kept) {
                return kept;
            }
        }
        const auto [hub, factory] = Storage();
        const std::string identifier = DataSourceUtilities::GetIdentifierFromType<T>();
        std::shared_ptr<IDataSource<T>> source = DataSourceHubExtensions::GetDataSource<T>(*hub, identifier);
        if (source == nullptr) {
            source = factory->template CreateDefaultDataSource<T>(identifier);
            hub->Add(source);
        }
        source->Load();
        kept = source->TypedDataModel();
        return kept;
    }

    void Close() override {
        // Held here: the hub may hold the only other reference, and the model's link is weak.
        const auto source = DataSource();
        if (source != nullptr) {
            if (!source->Close(true)) {
                // Not saved: the source stays open and registered, so the next pause tries again.
                return;
            }
            if (const auto host = AppHost::Instance()) {
                if (const auto hub = host->StorageService()->DataSources()) {
                    hub->Remove(source);
                }
            }
        }
        instance() = nullptr;
    }

protected:
    DataModelSingleton() = default;

private:
    static std::shared_ptr<T>& instance() {
        static std::shared_ptr<T> kept;
        return kept;
    }

    static std::pair<std::shared_ptr<IDataSourceHub>, std::shared_ptr<IDataSourceFactory>> Storage() {
        const auto host = AppHost::Instance();
        if (host == nullptr) {
            throw Runtime::InvalidOperationError("No application host is active: the data model '" +
                                                 DataSourceUtilities::GetIdentifierFromType<T>() + "' has no storage.");
        }
        const auto service = host->StorageService();
        auto hub = service->DataSources();
        auto factory = service->DataSourceFactory();
        if (hub == nullptr || factory == nullptr) {
            throw Runtime::InvalidOperationError("The storage service has not been run: it has no data sources yet.");
        }
        return {std::move(hub), std::move(factory)};
    }
};

} // namespace Modules::Zellum::Storage
