/*
 * Forwards saving and closing to the linked source; without one, Save gives false and Close does
 * nothing.
 */
#include "host/storage/DataModel.h"

namespace Modules::Zellum::Storage {

bool DataModel::Save() {
    const auto source = DataSource();
    return source != nullptr && source->Save();
}

void DataModel::Close() {
    if (const auto source = DataSource()) {
        source->Close(true);
    }
}

} // namespace Modules::Zellum::Storage
