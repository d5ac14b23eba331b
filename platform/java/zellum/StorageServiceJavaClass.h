#pragma once
// StorageServiceJavaClass: the host framework's Java class "org.zellum.foundation.storage.StorageService" of the
// simulated Java side. Its static methods "getInternalStoragePath" and "getCacheStoragePath" (no arguments, a
// string result) give the application's private files directory and its cache directory. Here they are the
// engine's persistent data folder and its temporary cache folder (engine/files/Paths.h), unless a test sets other
// answers, a null answer included (as a device without a mounted storage gives).
//
// Thread safety: any thread (one lock guards the answers and counts).

#include "platform/java/JavaClass.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Java::Zellum {

class StorageServiceJavaClass final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "org.zellum.foundation.storage.StorageService";

    explicit StorageServiceJavaClass(JavaVm& vm);

    // The answer of "getInternalStoragePath" ("getCacheStoragePath"): the given text, null for none.
    void SetInternalStoragePath(std::optional<std::string> path);
    void SetCacheStoragePath(std::optional<std::string> path);
    // How often each method was called.
    int InternalStoragePathCalls() const;
    int CacheStoragePathCalls() const;

    // The default answers again and the counts back to 0, with the base's log and hooks.
    void Reset() override;

private:
    struct Answer {
        bool scripted = false;
        std::optional<std::string> path;
        int calls = 0;
    };
    // The method `name` answering from `answer`, or from `fallback` when no answer is scripted.
    void DefinePathMethod(const std::string& name, Answer StorageServiceJavaClass::*answer, std::string (*fallback)());

    mutable std::mutex mutex_;
    Answer internal_;
    Answer cache_;
};

} // namespace Platform::Java::Zellum
