#pragma once
// StorageServiceAndroid: the storage service the plug-in installs. It asks the Java class
// "org.zellum.foundation.storage.StorageService" through the Java VM (platform/java/JavaVm.h: one class handle
// per process, static calls with the calling thread attached where the VM requires it) for two directories, each
// once, on first need, and keeps the answer (a none answer is asked for again at the next need): Roaming and
// Local are GetScopeDefaultLocation on "getInternalStoragePath", Cache is "getCacheStoragePath" itself (no
// subdirectory). A none answer gives InvalidOperationError "The Java storage service gave no path for storage
// scope '{0}'.", so that no path is built on an empty root; a failing Java call gives the VM's JavaException;
// Undefined gives the not-implemented error of StorageServiceBase.
//
// Thread safety: none; the main thread only.

#include "host/storage/StorageServiceBase.h"
#include "platform/java/JavaVm.h"

#include <memory>
#include <optional>
#include <string>

namespace Modules::Zellum::Storage {

class StorageServiceAndroid final : public StorageServiceBase {
public:
    BRINDLE_OBJECT(StorageServiceAndroid)

    std::string GetScopeLocation(StorageScope scope) override;

private:
    static Platform::Java::JavaClassHandle StorageServiceClass(Platform::Java::JavaVm& vm);
    static std::string Ask(std::optional<std::string>& kept, const char* method, StorageScope scope);

    std::optional<std::string> internalStoragePath_;
    std::optional<std::string> cacheStoragePath_;
};
BRINDLE_TYPE(StorageServiceAndroid, "Modules.Zellum.Storage", "StorageServiceAndroid", Bases<StorageServiceBase>);

} // namespace Modules::Zellum::Storage
