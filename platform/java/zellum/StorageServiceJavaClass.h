#pragma once
// StorageServiceJavaClass: the host framework's Java class "org.zellum.foundation.storage.StorageService" on this
// machine. Its static methods "getInternalStoragePath" and "getCacheStoragePath" (no arguments, a string result)
// give the application's private files directory and its cache directory. Here they are the engine's persistent
// data folder and its temporary cache folder (engine/files/Paths.h), unless a test sets other answers, a null
// answer included (as a device without a mounted storage gives).
//
// Thread safety: any thread (one lock guards the answers and counts).

#include "platform/java/JavaClass.h"

#include <mutex>
#include <optional>
#include <string>

namespace Platform::Java::Zellum {

class StorageServiceJavaClass final : public JavaClass {
public:
    BRINDLE_OBJECT(StorageServiceJavaClass)

    static constexpr std::string_view kName = "org.zellum.foundation.storage.StorageService";

    StorageServiceJavaClass() : JavaClass(std::string(kName)) {}

    // The registered instance.
    static StorageServiceJavaClass& Instance();

    // The answer of "getInternalStoragePath" ("getCacheStoragePath"): the given text, null for none.
    void SetInternalStoragePath(std::optional<std::string> path);
    void SetCacheStoragePath(std::optional<std::string> path);
    // How often each method was called.
    int InternalStoragePathCalls() const;
    int CacheStoragePathCalls() const;
    // The default answers again, and the counts back to 0.
    void Reset();

protected:
    JavaValue InvokeStatic(std::string_view method, const std::vector<JavaValue>& arguments) override;

private:
    struct Answer {
        bool scripted = false;
        std::optional<std::string> path;
        int calls = 0;
    };
    static JavaValue Give(Answer& answer, const std::string& fallback);

    mutable std::mutex mutex_;
    Answer internal_;
    Answer cache_;
};
BRINDLE_TYPE(StorageServiceJavaClass, "Platform.Java.Zellum", "StorageServiceJavaClass", Bases<JavaClass>);

} // namespace Platform::Java::Zellum
