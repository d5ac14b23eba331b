#include "platform/java/zellum/StorageServiceJavaClass.h"

#include "engine/files/Paths.h"

#include <utility>

namespace Platform::Java::Zellum {
namespace {

// Registered when the program starts, so that a lookup by name finds it before anyone named the C++ class.
const bool registered = (JavaClass::RegisteredInstance<StorageServiceJavaClass>(), true);

} // namespace

StorageServiceJavaClass& StorageServiceJavaClass::Instance() {
    return JavaClass::RegisteredInstance<StorageServiceJavaClass>();
}

void StorageServiceJavaClass::SetInternalStoragePath(std::optional<std::string> path) {
    const std::lock_guard lock(mutex_);
    internal_.scripted = true;
    internal_.path = std::move(path);
}

void StorageServiceJavaClass::SetCacheStoragePath(std::optional<std::string> path) {
    const std::lock_guard lock(mutex_);
    cache_.scripted = true;
    cache_.path = std::move(path);
}

int StorageServiceJavaClass::InternalStoragePathCalls() const {
    const std::lock_guard lock(mutex_);
    return internal_.calls;
}

int StorageServiceJavaClass::CacheStoragePathCalls() const {
    const std::lock_guard lock(mutex_);
    return cache_.calls;
}

void StorageServiceJavaClass::Reset() {
    const std::lock_guard lock(mutex_);
    internal_ = {};
    cache_ = {};
}

JavaValue StorageServiceJavaClass::Give(Answer& answer, const std::string& fallback) {
    ++answer.calls;
    if (!answer.scripted) {
        return fallback;
    }
    if (!answer.path) {
        return {};
    }
    return *answer.path;
}

JavaValue StorageServiceJavaClass::InvokeStatic(std::string_view method, const std::vector<JavaValue>& arguments) {
    if (arguments.empty() && method == "getInternalStoragePath") {
        // Resolved outside the lock: the folder may be created on first use.
        const std::string fallback = Engine::Paths::persistentDataPath();
        const std::lock_guard lock(mutex_);
        return Give(internal_, fallback);
    }
    if (arguments.empty() && method == "getCacheStoragePath") {
        const std::string fallback = Engine::Paths::temporaryCachePath();
        const std::lock_guard lock(mutex_);
        return Give(cache_, fallback);
    }
    ThrowNoSuchMethod(method, arguments);
}

} // namespace Platform::Java::Zellum
