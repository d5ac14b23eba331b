#pragma once
// DataSourceFactory: the framework's default data sources.
//
//   CreateDefaultDataSource(type, identifier)            a file source: the file identifier + ".dat" in scope
//                                                        Roaming, BsonSerializer, KeepPreviousCopy;
//   CreateDefaultFileSystemDataSource(type, id, path, scope)  a file source over a new CommonFileSystemStorage at
//                                                        `path` in `scope`, BsonSerializer, KeepPreviousCopy;
//   CreateDefaultKeyValueDataSource(type, id, key)       a key-value source over a new PrefsStorage (the engine's
//                                                        stored settings) under `key`, JsonTextSerializer.
// An identifier given empty means the type's simple name. An identifier must be able to name a file of its own
// (DataSourceUtilities::CheckIdentifier: no '/', '\\', NUL, "." or ".."), so that no identifier reaches outside
// the storage root; the path checks of FileSystemDataSource apply as well.
//
// Thread safety: stateless.

#include "host/storage/IDataSourceFactory.h"

namespace Modules::Zellum::Storage {

class DataSourceFactory : public IDataSourceFactory {
public:
    BRINDLE_OBJECT(DataSourceFactory)

    using IDataSourceFactory::CreateDefaultDataSource;
    using IDataSourceFactory::CreateDefaultFileSystemDataSource;
    using IDataSourceFactory::CreateDefaultKeyValueDataSource;

    Source CreateDefaultDataSource(const DataModelType& type, const std::string& identifier) override;
    Source CreateDefaultKeyValueDataSource(const DataModelType& type, const std::string& identifier,
                                           const std::string& key) override;
    Source CreateDefaultFileSystemDataSource(const DataModelType& type, const std::string& identifier,
                                             const std::string& path, StorageScope scope) override;
};
BRINDLE_TYPE(DataSourceFactory, "Modules.Zellum.Storage", "DataSourceFactory", Bases<IDataSourceFactory>);

} // namespace Modules::Zellum::Storage
