#pragma once
// DataSourceBackupMode: whether a file data source keeps the previous save as a backup copy.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Storage {

enum class DataSourceBackupMode : std::int32_t {
    Disabled = 0,
    KeepPreviousCopy = 1,
};
BRINDLE_ENUM(DataSourceBackupMode, "Modules.Zellum.Storage", "DataSourceBackupMode", Disabled, KeepPreviousCopy);

} // namespace Modules::Zellum::Storage
