#pragma once
// DataModelType: a data model type as the data-source factory sees it: its identity and the makers of the two
// kinds of source over it, so that a factory (whose operations are virtual and so cannot be templates) makes
// typed sources. Of<T>() is defined in DataModelTypeOf.h.
//
// Thread safety: immutable.

#include "host/serialization/ISerializer.h"
#include "host/storage/DataSourceBackupMode.h"
#include "host/storage/IDataSource.h"
#include "host/storage/IFileSystemStorage.h"
#include "host/storage/IKeyValueStorage.h"
#include "host/storage/StorageScope.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

struct DataModelType {
    using Source = std::shared_ptr<IDataSource<>>;

    const Runtime::TypeInfo* type = nullptr;
    Source (*makeFileSystemSource)(const std::string& identifier, const std::string& path,
                                   std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<ISerializer> serializer,
                                   StorageScope scope, DataSourceBackupMode backupMode) = nullptr;
    Source (*makeKeyValueSource)(const std::string& identifier, const std::string& key,
                                 std::shared_ptr<IKeyValueStorage> storage,
                                 std::shared_ptr<ISerializer> serializer) = nullptr;

    // The simple name of the type, the default identifier of its sources.
    const std::string& SimpleName() const { return type->Name(); }

    template <class T> static const DataModelType& Of();
};

} // namespace Modules::Zellum::Storage
