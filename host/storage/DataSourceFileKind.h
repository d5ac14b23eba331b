#pragma once
// DataSourceFileKind: the three files of a file data source: the actual file, its backup copy and the temporary
// file of a save.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Storage {

enum class DataSourceFileKind : std::int32_t {
    Actual = 0,
    Backup = 1,
    Temp = 2,
};
BRINDLE_ENUM(DataSourceFileKind, "Modules.Zellum.Storage", "DataSourceFileKind", Actual, Backup, Temp);

} // namespace Modules::Zellum::Storage
