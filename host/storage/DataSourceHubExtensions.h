#pragma once
// DataSourceHubExtensions: typed lookups in a hub. GetDataSource<T>(hub, identifier): the source registered under
// the identifier (T's simple name when none is given) as an IDataSource<T>, none when none is registered, and
// InvalidCastError "Unable to reinterpret a data source of type {0} as data source of type {1}" for a source of
// another model type.

#include "host/ioc/Ioc.h"
#include "host/storage/DataSourceUtilities.h"
#include "host/storage/IDataSourceHub.h"
#include "runtime/Errors.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class DataSourceHubExtensions {
public:
    DataSourceHubExtensions() = delete;

    template <class T>
    static std::shared_ptr<IDataSource<T>> GetDataSource(const IDataSourceHub& hub, const std::string& identifier) {
        const auto source = hub.GetDataSource(identifier);
        if (source == nullptr) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<IDataSource<T>>(source);
        if (typed == nullptr) {
            throw Runtime::InvalidCastError(
                "Unable to reinterpret a data source of type " + TypeNameHelper::GetTypeDisplayName(source->GetType()) +
                " as data source of type " + TypeNameHelper::GetTypeDisplayName(Runtime::TypeOf<T>()));
        }
        return typed;
    }
    template <class T> static std::shared_ptr<IDataSource<T>> GetDataSource(const IDataSourceHub& hub) {
        return GetDataSource<T>(hub, DataSourceUtilities::GetIdentifierFromType<T>());
    }
};

} // namespace Modules::Zellum::Storage
