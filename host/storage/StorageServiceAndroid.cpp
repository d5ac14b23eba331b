#include "host/storage/StorageServiceAndroid.h"

#include "runtime/Errors.h"

namespace Modules::Zellum::Storage {

std::shared_ptr<Platform::Java::JavaClass> StorageServiceAndroid::StorageServiceClass() {
    // One handle per process, made on first use.
    static const std::shared_ptr<Platform::Java::JavaClass> handle =
        Platform::Java::JavaClass::ForName("org.zellum.foundation.storage.StorageService");
    return handle;
}

std::string StorageServiceAndroid::Ask(std::optional<std::string>& kept, const char* method, StorageScope scope) {
    if (!kept) {
        const Platform::Java::JavaValue answer = StorageServiceClass()->CallStatic(method, {});
        if (const auto* path = std::get_if<std::string>(&answer)) {
            kept = *path;
        } else {
            throw Runtime::InvalidOperationError("The Java storage service gave no path for storage scope '" +
                                                 Runtime::EnumName(scope) + "'.");
        }
    }
    return *kept;
}

std::string StorageServiceAndroid::GetScopeLocation(StorageScope scope) {
    switch (scope) {
    case StorageScope::Roaming:
    case StorageScope::Local:
        return GetScopeDefaultLocation(Ask(internalStoragePath_, "getInternalStoragePath", scope), scope);
    case StorageScope::Cache:
        return Ask(cacheStoragePath_, "getCacheStoragePath", scope);
    default:
        ThrowUndefinedScope(scope);
    }
}

} // namespace Modules::Zellum::Storage
