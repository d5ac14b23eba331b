#pragma once
// JavaClass: one class of the simulated Java side, under its Java name ("com.tarnkit.QxActivity.QxActivity"),
// with its static methods and static string fields. The VM (JavaVm.h) finds classes by name and calls them.
//
// A class defines its methods and fields in its constructor (DefineMethod, DefineStaticStringField); the table
// is fixed from then on. Every call is written to the class's call log (method, arguments, calling thread)
// before it runs, so tests can check what reached the Java side. Script hooks for tests:
//   - Fail(method, message): every later call of the method throws a Java exception with that message (until
//     StopFailing or Reset), as a failing Java method would;
//   - SetSilent(true): the class never answers: callbacks it would deliver through proxies are dropped;
//   - SetAnswerDelay(ms): callbacks are delivered that much later;
//   - OnCall(method, hook): the hook runs with the arguments after each call of the method, on the calling thread,
//     before the call returns (a report that races the call, for instance).
// Callbacks go through Answer, which runs them on the class's own thread (JavaThread.h), made on first use.
// At quit the VM stops every class's thread (JavaVm::StopThreads); callbacks are dropped from then on.
// Reset clears the log, the hooks and (in a derived class's override, which calls the base) the class's own
// state, and drops callbacks not yet delivered; the tests call it between cases through JavaVm::ResetForTests.
//
// Thread safety: every operation may be called from any thread; a derived class guards its own state.

#include "platform/java/JavaValue.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform::Java {

class JavaThread;
class JavaVm;

class JavaClass {
public:
    using Method = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;
    using StaticStringField = std::function<std::optional<std::string>()>;

    // One call that reached the class.
    struct Call {
        std::string method;
        std::vector<JavaValue> arguments;
        std::thread::id thread;
    };

    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    virtual ~JavaClass();

    const std::string& Name() const noexcept { return name_; }

    // Runs the static method (the VM's call). NoSuchMethodError for a method the class does not have.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& arguments);
    // Reads the static field. NoSuchFieldError for a field the class does not have.
    std::optional<std::string> GetStaticStringField(std::string_view field);
    bool HasMethod(std::string_view method) const;

    // The call log.
    std::vector<Call> Calls() const;
    std::vector<Call> CallsOf(std::string_view method) const;
    void ClearCalls();

    // Script hooks (see the header).
    void Fail(const std::string& method, const std::string& message);
    void StopFailing(const std::string& method);
    void SetSilent(bool silent);
    void SetAnswerDelay(std::chrono::milliseconds delay);
    using CallHook = std::function<void(const std::vector<JavaValue>& arguments)>;
    void OnCall(const std::string& method, CallHook hook);

    // Waits until every callback posted so far has been delivered.
    bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The class's own thread (made on first use; once the VM's threads are stopped, one that runs nothing).
    JavaThread& Thread();
    // The two steps of the quit path (JavaVm::StopThreads): RefuseCallbacks drops every callback from now on,
    // StopThread waits until the class's thread has ended.
    void RefuseCallbacks();
    void StopThread();

    // Back to the state after construction (see the header).
    virtual void Reset();

protected:
    JavaClass(JavaVm& vm, std::string name);

    void DefineMethod(std::string name, Method method);
    void DefineStaticStringField(std::string name, StaticStringField read);

    // Runs `report` on the class's thread, after the answer delay, unless the class is silent. A report calls a
    // proxy: proxy->CallFromJava("OnCallback", {...}).
    void Answer(std::function<void()> report);

    JavaVm& Vm() const noexcept { return vm_; }

private:
    JavaVm& vm_;
    const std::string name_;
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, StaticStringField, std::less<>> fields_;

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, std::string, std::less<>> failures_;
    std::map<std::string, CallHook, std::less<>> hooks_;
    bool silent_ = false;
    std::chrono::milliseconds answerDelay_{0};
    std::unique_ptr<JavaThread> thread_;
    bool stopped_ = false; // the quit path has stopped the class's thread
};

} // namespace Platform::Java
