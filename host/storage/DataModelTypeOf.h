/*
 * Builds, for each model type, the table through which code that knows no template argument can
 * still make typed sources.
 */
#pragma once
// DataModelType::Of<T>(): the description of the model type T, with makers of a FileSystemDataSource<T> and a
// KeyValueDataSource<T>.

#include "host/storage/DataModelType.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/KeyValueDataSource.h"

namespace Modules::Zellum::Storage {

template <class T> const DataModelType& DataModelType::Of() {
    // Made once per T on the first call and kept until the program ends, so callers may hold the
    // reference. The lambdas capture nothing, which lets them convert to the plain function
    // pointers of the struct.
    static const DataModelType description{
        &Runtime::TypeOf<T>(),
        [](const std::string& identifier, const std::string& path, std::shared_ptr<IFileSystemStorage> storage,
           std::shared_ptr<ISerializer> serializer, StorageScope scope, DataSourceBackupMode backupMode) -> Source {
            // Must be make_shared: loading calls shared_from_this on the source.
            return std::make_shared<FileSystemDataSource<T>>(identifier, path, std::move(storage),
                                                             std::move(serializer), scope, backupMode);
        },
        [](const std::string& identifier, const std::string& key, std::shared_ptr<IKeyValueStorage> storage,
           std::shared_ptr<ISerializer> serializer) -> Source {
            return std::make_shared<KeyValueDataSource<T>>(identifier, key, std::move(storage), std::move(serializer));
        },
    };
    return description;
}

} // namespace Modules::Zellum::Storage
