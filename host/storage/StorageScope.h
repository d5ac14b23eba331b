#pragma once
// StorageScope: the root directory a relative data path lives in, resolved by the storage service
// (StorageServiceBase.h). Undefined means that the path has no root and is used as it is.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Storage {

enum class StorageScope : std::int32_t {
    Undefined = 0,
    Roaming = 1,
    Local = 2,
    Cache = 3,
};
BRINDLE_ENUM(StorageScope, "Modules.Zellum.Storage", "StorageScope", Undefined, Roaming, Local, Cache);

} // namespace Modules::Zellum::Storage
