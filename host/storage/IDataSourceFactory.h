#pragma once
// IDataSourceFactory: makes the framework's default data sources (DataSourceFactory.h for what each one is).
//
// The operations are virtual over a DataModelType, so that a factory can be replaced (StorageServiceConfig); the
// typed templates call them and give the source typed. An identifier given empty means the model type's simple
// name (the templates' default argument, so they also serve as the forms without an identifier).

#include "host/storage/DataModelTypeOf.h"
#include "host/storage/IDataSource.h"
#include "host/storage/StorageScope.h"

#include <memory>
#include <string>

namespace Modules::Zellum::Storage {

class IDataSourceFactory : public virtual Runtime::Object {
public:
    using Source = std::shared_ptr<IDataSource<>>;

    virtual Source CreateDefaultDataSource(const DataModelType& type, const std::string& identifier) = 0;
    virtual Source CreateDefaultKeyValueDataSource(const DataModelType& type, const std::string& identifier,
                                                   const std::string& key) = 0;
    virtual Source CreateDefaultFileSystemDataSource(const DataModelType& type, const std::string& identifier,
                                                     const std::string& path, StorageScope scope) = 0;

    template <class T> std::shared_ptr<IDataSource<T>> CreateDefaultDataSource(const std::string& identifier = {}) {
        return Typed<T>(CreateDefaultDataSource(DataModelType::Of<T>(), identifier));
    }
    template <class T>
    std::shared_ptr<IDataSource<T>> CreateDefaultKeyValueDataSource(const std::string& key,
                                                                    const std::string& identifier = {}) {
        return Typed<T>(CreateDefaultKeyValueDataSource(DataModelType::Of<T>(), identifier, key));
    }
    template <class T>
    std::shared_ptr<IDataSource<T>> CreateDefaultFileSystemDataSource(const std::string& path, StorageScope scope,
                                                                      const std::string& identifier = {}) {
        return Typed<T>(CreateDefaultFileSystemDataSource(DataModelType::Of<T>(), identifier, path, scope));
    }

private:
    template <class T> static std::shared_ptr<IDataSource<T>> Typed(const Source& source) {
        auto typed = std::dynamic_pointer_cast<IDataSource<T>>(source);
        if (source != nullptr && typed == nullptr) {
            DataSourceUtilities::ThrowModelTypeMismatch(source->DataModelType(), Runtime::TypeOf<T>());
        }
        return typed;
    }
};
BRINDLE_TYPE(IDataSourceFactory, "Modules.Zellum.Storage", "IDataSourceFactory", Interface);

} // namespace Modules::Zellum::Storage
