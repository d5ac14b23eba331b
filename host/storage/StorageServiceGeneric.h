#pragma once
// StorageServiceGeneric: the storage service over the engine's folders (engine/files/Paths.h): Cache is the
// temporary cache folder itself, Roaming and Local are GetScopeDefaultLocation on the persistent data folder, and
// Undefined gives the not-implemented error of StorageServiceBase. Nothing in the framework registers it; a host
// that wants it registers it in place of the plug-in's.
//
// Thread safety: none; the main thread only.

#include "host/storage/StorageServiceBase.h"

#include <string>

namespace Modules::Zellum::Storage {

class StorageServiceGeneric final : public StorageServiceBase {
public:
    BRINDLE_OBJECT(StorageServiceGeneric)

    std::string GetScopeLocation(StorageScope scope) override;
};
BRINDLE_TYPE(StorageServiceGeneric, "Modules.Zellum.Storage", "StorageServiceGeneric", Bases<StorageServiceBase>);

} // namespace Modules::Zellum::Storage
