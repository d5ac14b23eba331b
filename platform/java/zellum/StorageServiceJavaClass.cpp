/*
 * Answers the two storage-folder queries from one shared handler body. Each folder has an Answer
 * record with a call count and an optional scripted path; without a script, the engine's own path
 * is returned. A single mutex guards both records.
 */
#include "platform/java/zellum/StorageServiceJavaClass.h"

#include "engine/files/Paths.h"
#include "platform/java/JavaArguments.h"

#include <utility>

namespace Platform::Java::Zellum {

StorageServiceJavaClass::StorageServiceJavaClass(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefinePathMethod("getInternalStoragePath", &StorageServiceJavaClass::internal_,
                     [] { return Engine::Paths::persistentDataPath(); });
    DefinePathMethod("getCacheStoragePath", &StorageServiceJavaClass::cache_,
                     [] { return Engine::Paths::temporaryCachePath(); });
}

// The member pointer selects the record, internal_ or cache_, that the handler works on. The
// fallback is a plain function pointer, so the lambdas passed in must not capture anything.
void StorageServiceJavaClass::DefinePathMethod(const std::string& name, Answer StorageServiceJavaClass::*answer,
                                               std::string (*fallback)()) {
    DefineMethod(name, [this, name, answer, fallback](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), name, arguments, 0);
        {
            const std::lock_guard lock(mutex_);
            Answer& given = this->*answer;
            ++given.calls;
            // The flag is separate from the path because null is a valid scripted answer: setting
            // std::nullopt makes the method return null instead of the engine's folder.
            if (given.scripted) {
                return JavaString(given.path);
            }
        }
        // Resolved outside the lock: the folder may be created on first use.
        return JavaValue(fallback());
    });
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
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    // Replaces count, flag and path in one step, so no part of an old script is left behind.
    internal_ = {};
    cache_ = {};
}

} // namespace Platform::Java::Zellum
