/*
 * Turns a storage scope into a directory, using paths fetched from Java by static calls.
 * GetScopeLocation picks the kept field and the Java method for the scope; Ask fills that field on
 * first need and answers from it afterwards. Roaming and Local share one field, so whichever is
 * asked for first makes the Java call for both.
 */
#include "host/storage/StorageServiceAndroid.h"

#include "platform/java/ScopedJavaAttachment.h"
#include "platform/java/zellum/StorageServiceJavaClass.h"
#include "runtime/Errors.h"

namespace Modules::Zellum::Storage {

Platform::Java::JavaClassHandle StorageServiceAndroid::StorageServiceClass(Platform::Java::JavaVm& vm) {
    // One handle per process, made on first use (inside the caller's attached section); a failed lookup leaves
    // none, and the next use tries again.
    static const Platform::Java::JavaClassHandle handle =
        vm.FindClass(Platform::Java::Zellum::StorageServiceJavaClass::JavaName);
    return handle;
}

std::string StorageServiceAndroid::Ask(std::optional<std::string>& kept, const char* method, StorageScope scope) {
    if (!kept) {
        Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
        // The attachment has to stand before the class lookup and the call, and it lasts until the
        // answer has been stored.
        const Platform::Java::ScopedJavaAttachment attachment(vm);
        kept = vm.CallStaticString(StorageServiceClass(vm), method, {});
        if (!kept) {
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
        // With an internal path of "/data/files", Local gives "/data/files/Local". The scope
        // handed to Ask serves only its error text.
        return GetScopeDefaultLocation(Ask(internalStoragePath_, "getInternalStoragePath", scope), scope);
    case StorageScope::Cache:
        return Ask(cacheStoragePath_, "getCacheStoragePath", scope);
    default:
        ThrowUndefinedScope(scope);
    }
}

} // namespace Modules::Zellum::Storage
