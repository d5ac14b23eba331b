#pragma once
// JavaVm: the simulated Java virtual machine that the native bridge calls into: classes found by dotted name,
// static methods called with an ordered argument list (JavaValue.h) and a typed result, static string fields,
// and the attachment of threads.
//
// Classes: JavaVm::Current() is the process's VM, holding every class of the simulated Java side from its class
// table (JavaClassTable.cpp: the in-house plug-in's classes, the host framework's classes,
// android.os.Build$VERSION); tests and later subsystems may RegisterClass more. FindClass makes a class handle (a
// JNI global reference): handles are never released, and HandlesMade counts how many were made per class. An
// unknown class, method or field, arguments the method does not take, or a result of another kind than the typed
// call asks for, fail with JavaException, the error a failed native call gives.
//
// Threads: the main thread (the one given to SetMainThread, at first the one that made the VM) and the VM's own
// threads (JavaThread.h: the plug-in classes' threads) are always attached; any other thread must attach before
// it calls and detach afterwards. The VM flags the misuse a real VM punishes, writes it to the engine log as an
// error and keeps it in Misuses():
//   - a call (FindClass, a static call, a field read) from a thread that is not attached: the call fails with
//     InvalidOperationError;
//   - detaching a thread the VM owns (the main thread or one of its own threads, which have Java frames on
//     them), or a thread that is not attached: the thread stays as it was.
// Attaching a thread that is already attached does nothing more (as in the JNI). Every attach and detach call is
// counted per thread (CountsOf).
//
// Thread safety: every operation may be called from any thread. A class's methods run on the calling thread.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform::Java {

using JavaClassHandle = std::shared_ptr<JavaClass>;

class JavaVm {
public:
    struct ThreadCounts {
        int attaches = 0;
        int detaches = 0;
    };

    // The process's VM with the class table registered; made on first use, never destroyed.
    static JavaVm& Current();

    // An empty VM whose main thread is the calling thread.
    JavaVm();
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    // Adds a class under its name. ArgumentError when a class of that name exists.
    void RegisterClass(std::shared_ptr<JavaClass> javaClass);
    // The class registered under the Java name T::JavaName, for tests and scripts (no handle is made).
    template <class T> std::shared_ptr<T> ClassOf() const { return std::dynamic_pointer_cast<T>(Lookup(T::JavaName)); }
    // The class of that name, or none (no handle is made).
    std::shared_ptr<JavaClass> Lookup(std::string_view name) const;

    // A handle of the class. ClassNotFoundException for an unknown name.
    JavaClassHandle FindClass(std::string_view name);
    int HandlesMade(std::string_view name) const;

    // Static calls. The typed forms fail with NoSuchMethodError when the method's result is of another kind;
    // CallStaticString answers none for a Java null.
    JavaValue CallStatic(const JavaClassHandle& javaClass, std::string_view method,
                         const std::vector<JavaValue>& arguments);
    void CallStaticVoid(const JavaClassHandle& javaClass, std::string_view method,
                        const std::vector<JavaValue>& arguments);
    bool CallStaticBoolean(const JavaClassHandle& javaClass, std::string_view method,
                           const std::vector<JavaValue>& arguments);
    std::int32_t CallStaticInt(const JavaClassHandle& javaClass, std::string_view method,
                               const std::vector<JavaValue>& arguments);
    std::optional<std::string> CallStaticString(const JavaClassHandle& javaClass, std::string_view method,
                                                const std::vector<JavaValue>& arguments);
    std::optional<std::string> GetStaticStringField(const JavaClassHandle& javaClass, std::string_view field);

    // Threads (see the header).
    void SetMainThread(std::thread::id thread);
    std::thread::id MainThread() const;
    void AttachCurrentThread();
    void DetachCurrentThread();
    bool IsCurrentThreadAttached() const;
    // Whether the current thread is the main thread or one of the VM's own.
    bool IsCurrentThreadOwned() const;
    ThreadCounts CountsOf(std::thread::id thread) const;

    std::vector<std::string> Misuses() const;
    void ClearMisuses();

    // The quit path (the executable calls it after the quit sequence, before main returns and static objects
    // end): every class refuses callbacks from now on, then each class's thread is joined, in the order of the
    // class names, so no thread of the simulated Java side runs while statics are destroyed. Idempotent; not on
    // one of the VM's own threads.
    void StopThreads();

    // Between tests: every class is Reset, the counts and misuses are cleared and threads that attached
    // themselves are forgotten. Handles stay (they are never released).
    void ResetForTests();

private:
    friend class JavaThread;
    struct ThreadState {
        std::string ownName; // the name of a thread the VM owns; empty for others
        bool attached = false;
        ThreadCounts counts;
    };

    // A JavaThread registers and unregisters itself.
    void AdoptCurrentThread(const std::string& name);
    void ReleaseCurrentThread();
    // InvalidOperationError (and a misuse) when the calling thread may not call into the VM.
    void CheckAttached(std::string_view what);
    bool IsAttachedLocked(std::thread::id thread) const;
    void FlagLocked(std::string misuse);
    JavaValue CallChecked(const JavaClassHandle& javaClass, std::string_view method,
                          const std::vector<JavaValue>& arguments);
    [[noreturn]] static void ThrowResultKind(const JavaClassHandle& javaClass, std::string_view method,
                                             const JavaValue& result, std::string_view expected);

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes_;
    std::map<std::string, int, std::less<>> handles_;
    std::thread::id mainThread_;
    std::map<std::thread::id, ThreadState> threads_;
    std::vector<std::string> misuses_;
};

// Registers the class table's classes in `vm` (JavaClassTable.cpp).
void RegisterClassTable(JavaVm& vm);

} // namespace Platform::Java
