/*
 * Replaces the default factory and refuses null before assigning, so a refused call leaves the
 * earlier factory in place.
 */
#include "host/storage/StorageServiceConfig.h"

#include "runtime/Errors.h"

namespace Modules::Zellum::Storage {

void StorageServiceConfig::SetDataSourceFactory(std::shared_ptr<IDataSourceFactory> factory) {
    if (factory == nullptr) {
        throw Runtime::ArgumentNullError("value");
    }
    dataSourceFactory_ = std::move(factory);
}

} // namespace Modules::Zellum::Storage
