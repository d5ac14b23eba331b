/*
 * Dispatches static calls by name to registered functions, logging them and applying the test
 * hooks on the way. The method and field tables are read without a lock, which holds only while
 * they are filled in the constructor and left alone afterwards. The log, hooks, answer settings
 * and thread pointer are guarded by mutex_. Methods, hooks and field readers run outside that
 * lock, so they may call back into the class. Callbacks take the other path: Answer posts them to
 * the class's own thread, which is made on demand.
 */
#include "platform/java/JavaClass.h"

#include "platform/java/JavaException.h"
#include "platform/java/JavaThread.h"

#include <utility>

namespace Platform::Java {

JavaClass::JavaClass(JavaVm& vm, std::string name) : vm_(vm), name_(std::move(name)) {}

// Defined here, where JavaThread is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
JavaClass::~JavaClass() = default;

void JavaClass::DefineMethod(std::string name, Method method) {
    methods_.insert_or_assign(std::move(name), std::move(method));
}

void JavaClass::DefineStaticStringField(std::string name, StaticStringField read) {
    fields_.insert_or_assign(std::move(name), std::move(read));
}

bool JavaClass::HasMethod(std::string_view method) const {
    return methods_.find(method) != methods_.end();
}

JavaValue JavaClass::CallStatic(std::string_view method, const std::vector<JavaValue>& arguments) {
    const auto found = methods_.find(method);
    CallHook hook;
    {
        const std::lock_guard lock(mutex_);
        // Logged before any check, so calls that fail or name an unknown method appear in the log
        // too.
        calls_.push_back(Call{std::string(method), arguments, std::this_thread::get_id()});
        if (found != methods_.end()) {
            // A scripted failure throws before the method runs, so neither its effects nor its
            // hook happen. For an unknown method Fail has no effect: the call still ends in
            // NoSuchMethod.
            const auto failure = failures_.find(method);
            if (failure != failures_.end()) {
                throw JavaException(JavaException::Runtime, failure->second);
            }
            const auto hooked = hooks_.find(method);
            if (hooked != hooks_.end()) {
                // Copied under the lock, so OnCall may replace or remove the hook while this copy
                // runs.
                hook = hooked->second;
            }
        }
    }
    if (found == methods_.end()) {
        throw JavaException(JavaException::NoSuchMethod,
                            "no static method \"" + std::string(method) + "\" in class " + name_);
    }
    JavaValue result = found->second(arguments);
    // Reached only if the method returned normally; a method that throws skips its hook.
    if (hook) {
        hook(arguments);
    }
    return result;
}

void JavaClass::OnCall(const std::string& method, CallHook hook) {
    const std::lock_guard lock(mutex_);
    // An empty hook removes the one set before.
    if (hook) {
        hooks_.insert_or_assign(method, std::move(hook));
    } else {
        hooks_.erase(method);
    }
}

std::optional<std::string> JavaClass::GetStaticStringField(std::string_view field) {
    const auto found = fields_.find(field);
    if (found == fields_.end()) {
        throw JavaException(JavaException::NoSuchField,
                            "no static field \"" + std::string(field) + "\" in class " + name_);
    }
    return found->second();
}

// Returns a copy, so the caller can walk it while other threads add calls.
std::vector<JavaClass::Call> JavaClass::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaClass::Call> JavaClass::CallsOf(std::string_view method) const {
    const std::lock_guard lock(mutex_);
    std::vector<Call> matching;
    for (const Call& call : calls_) {
        if (call.method == method) {
            matching.push_back(call);
        }
    }
    return matching;
}

void JavaClass::ClearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void JavaClass::Fail(const std::string& method, const std::string& message) {
    const std::lock_guard lock(mutex_);
    failures_.insert_or_assign(method, message);
}

void JavaClass::StopFailing(const std::string& method) {
    const std::lock_guard lock(mutex_);
    failures_.erase(method);
}

void JavaClass::SetSilent(bool silent) {
    const std::lock_guard lock(mutex_);
    silent_ = silent;
}

void JavaClass::SetAnswerDelay(std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

// Making the thread under the lock gives callers that race here the same one. The mutex is not
// recursive, so Thread must not be called with mutex_ held.
JavaThread& JavaClass::Thread() {
    const std::lock_guard lock(mutex_);
    if (thread_ == nullptr) {
        thread_ = std::make_unique<JavaThread>(vm_, name_ + " thread");
        if (stopped_) {
            // Made after the quit path stopped the threads: it ends at once and drops whatever is posted.
            thread_->Stop();
        }
    }
    return *thread_;
}

void JavaClass::RefuseCallbacks() {
    const std::lock_guard lock(mutex_);
    // Set even when no thread exists yet, so that one made later is stopped at birth.
    stopped_ = true;
    if (thread_ != nullptr) {
        thread_->Refuse();
    }
}

void JavaClass::StopThread() {
    JavaThread* thread = nullptr;
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        thread = thread_.get();
    }
    // Outside the lock: the job still running may call into the class. The thread object itself stays (it is
    // only released with the class), so a reference to it stays valid.
    if (thread != nullptr) {
        thread->Stop();
    }
}

// Makes the thread if there is none, and waits without holding mutex_, which pending callbacks may
// need.
bool JavaClass::WaitIdle(std::chrono::milliseconds timeout) {
    return Thread().WaitIdle(timeout);
}

void JavaClass::Answer(std::function<void()> report) {
    std::chrono::milliseconds delay{0};
    {
        const std::lock_guard lock(mutex_);
        // Silence and delay are read when the answer is posted: changing them later does not
        // affect callbacks already queued.
        if (silent_) {
            return;
        }
        delay = answerDelay_;
    }
    // Outside the lock, because Thread takes mutex_ itself.
    Thread().Post(std::move(report), delay);
}

void JavaClass::Reset() {
    // Comes before the lock for the same reason. The methods, the fields and stopped_ are left as
    // they are, so a class stopped at quit stays stopped after a reset.
    Thread().DropPending();
    const std::lock_guard lock(mutex_);
    calls_.clear();
    failures_.clear();
    hooks_.clear();
    silent_ = false;
    answerDelay_ = std::chrono::milliseconds(0);
}

} // namespace Platform::Java
