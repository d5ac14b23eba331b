/*
 * Takes C++ calls to the registered Java classes and tracks which threads may make them. A caller
 * gets a handle from FindClass and passes it to one of the call methods, which check the thread,
 * run the class's method and, in the typed variants, check the kind of the result. The class map,
 * handle counts, thread states, main thread id and misuse list are all used under mutex_, and
 * methods ending in Locked expect the caller to hold it. It is released before a class's methods,
 * reset or stop run, because their callbacks may enter the VM again.
 */
#include "platform/java/JavaVm.h"

#include "engine/core/Debug.h"
#include "platform/java/JavaException.h"
#include "runtime/Errors.h"

#include <sstream>
#include <utility>

namespace Platform::Java {

namespace {

std::string ThreadText(std::thread::id thread) {
    std::ostringstream text;
    text << thread;
    return text.str();
}

} // namespace

JavaVm& JavaVm::Current() {
    // Never destroyed: the classes' threads and the handles the bridge keeps live as long as the process.
    static JavaVm* const vm = [] {
        // The thread that first calls Current becomes the main thread until SetMainThread says
        // otherwise. The table gets the new VM as a parameter, since calling Current from here
        // would re-enter the initialization of the static.
        auto* made = new JavaVm(); // NOLINT(cppcoreguidelines-owning-memory): the process's VM
        RegisterClassTable(*made);
        return made;
    }();
    return *vm;
}

JavaVm::JavaVm() : mainThread_(std::this_thread::get_id()) {}

JavaVm::~JavaVm() {
    // The classes' threads may still deliver into the VM while they stop, so they stop before the rest goes.
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes;
    {
        const std::lock_guard lock(mutex_);
        classes.swap(classes_);
    }
    // Runs without mutex_: a JavaThread that is ending calls ReleaseCurrentThread, which needs the
    // lock, so joining it with the lock held would never finish.
    classes.clear();
}

void JavaVm::RegisterClass(std::shared_ptr<JavaClass> javaClass) {
    if (javaClass == nullptr) {
        throw Runtime::ArgumentNullError("javaClass");
    }
    const std::lock_guard lock(mutex_);
    // A copy, because the error text below still needs the name after javaClass has been moved
    // from.
    const std::string name = javaClass->Name();
    if (!classes_.emplace(name, std::move(javaClass)).second) {
        throw Runtime::ArgumentError("A Java class named " + name + " is registered already.", "javaClass");
    }
}

// Unlike FindClass, this needs no attached thread, counts no handle and returns null for an
// unknown name.
std::shared_ptr<JavaClass> JavaVm::Lookup(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second;
}

JavaClassHandle JavaVm::FindClass(std::string_view name) {
    // CheckAttached takes mutex_ itself, so it comes before the lock below.
    CheckAttached("FindClass(" + std::string(name) + ")");
    const std::lock_guard lock(mutex_);
    const auto found = classes_.find(name);
    if (found == classes_.end()) {
        throw JavaException(JavaException::ClassNotFound, name);
    }
    // Counts successful finds only: three finds of one class make HandlesMade return 3, while a
    // failed find leaves no entry.
    ++handles_[std::string(name)];
    return found->second;
}

int JavaVm::HandlesMade(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = handles_.find(name);
    return found == handles_.end() ? 0 : found->second;
}

// The common path of every static call. The null check comes first because the attachment check
// reads the class's name, and a call from an unattached thread never reaches the class.
JavaValue JavaVm::CallChecked(const JavaClassHandle& javaClass, std::string_view method,
                              const std::vector<JavaValue>& arguments) {
    if (javaClass == nullptr) {
        throw Runtime::ArgumentNullError("javaClass");
    }
    CheckAttached(javaClass->Name() + "." + std::string(method));
    return javaClass->CallStatic(method, arguments);
}

// The method has already run by now, so its side effects stand. The error is NoSuchMethod because
// JNI looks a method up by a signature that includes its return type. An int result where a
// boolean was asked for ends in "returns int, not boolean".
void JavaVm::ThrowResultKind(const JavaClassHandle& javaClass, std::string_view method, const JavaValue& result,
                             std::string_view expected) {
    throw JavaException(JavaException::NoSuchMethod, "static method \"" + std::string(method) + "\" of class " +
                                                         javaClass->Name() + " returns " + JavaKindName(result) +
                                                         ", not " + std::string(expected));
}

JavaValue JavaVm::CallStatic(const JavaClassHandle& javaClass, std::string_view method,
                             const std::vector<JavaValue>& arguments) {
    return CallChecked(javaClass, method, arguments);
}

// Drops the result whatever its kind, so a method that returns a value can be called this way
// without an error.
void JavaVm::CallStaticVoid(const JavaClassHandle& javaClass, std::string_view method,
                            const std::vector<JavaValue>& arguments) {
    CallChecked(javaClass, method, arguments);
}

bool JavaVm::CallStaticBoolean(const JavaClassHandle& javaClass, std::string_view method,
                               const std::vector<JavaValue>& arguments) {
    const JavaValue result = CallChecked(javaClass, method, arguments);
    if (const bool* value = std::get_if<bool>(&result)) {
        return *value;
    }
    ThrowResultKind(javaClass, method, result, "boolean");
}

std::int32_t JavaVm::CallStaticInt(const JavaClassHandle& javaClass, std::string_view method,
                                   const std::vector<JavaValue>& arguments) {
    const JavaValue result = CallChecked(javaClass, method, arguments);
    // Matches the exact alternative with no conversion: a long 5, a boolean or a null all end in
    // ThrowResultKind.
    if (const std::int32_t* value = std::get_if<std::int32_t>(&result)) {
        return *value;
    }
    ThrowResultKind(javaClass, method, result, "int");
}

std::optional<std::string> JavaVm::CallStaticString(const JavaClassHandle& javaClass, std::string_view method,
                                                    const std::vector<JavaValue>& arguments) {
    const JavaValue result = CallChecked(javaClass, method, arguments);
    // Null becomes an empty optional, which keeps it apart from an empty string.
    if (std::holds_alternative<std::monostate>(result)) {
        return std::nullopt;
    }
    if (const std::string* value = std::get_if<std::string>(&result)) {
        return *value;
    }
    ThrowResultKind(javaClass, method, result, "java.lang.String");
}

std::optional<std::string> JavaVm::GetStaticStringField(const JavaClassHandle& javaClass, std::string_view field) {
    if (javaClass == nullptr) {
        throw Runtime::ArgumentNullError("javaClass");
    }
    CheckAttached(javaClass->Name() + "." + std::string(field));
    return javaClass->GetStaticStringField(field);
}

// The former main thread loses its standing. Attaching while it was main only raised its count, so
// it must attach again unless it had done so before becoming main.
void JavaVm::SetMainThread(std::thread::id thread) {
    const std::lock_guard lock(mutex_);
    mainThread_ = thread;
}

std::thread::id JavaVm::MainThread() const {
    const std::lock_guard lock(mutex_);
    return mainThread_;
}

// True for the main thread even without an entry, for the VM's own threads by their name, and for
// others by their attached flag. An unknown thread gets no entry from being asked about.
bool JavaVm::IsAttachedLocked(std::thread::id thread) const {
    if (thread == mainThread_) {
        return true;
    }
    const auto found = threads_.find(thread);
    return found != threads_.end() && (found->second.attached || !found->second.ownName.empty());
}

void JavaVm::FlagLocked(std::string misuse) {
    try {
        Engine::Debug::LogError("Java VM misuse: " + misuse);
    } catch (...) {
        // The misuse is still kept below.
    }
    misuses_.push_back(std::move(misuse));
}

// Records the misuse as well as throwing, so it still shows in Misuses when a caller swallows the
// exception.
void JavaVm::CheckAttached(std::string_view what) {
    const std::thread::id thread = std::this_thread::get_id();
    const std::lock_guard lock(mutex_);
    if (!IsAttachedLocked(thread)) {
        std::string misuse =
            "a call from thread " + ThreadText(thread) + ", which is not attached: " + std::string(what);
        FlagLocked(misuse);
        throw Runtime::InvalidOperationError("The Java VM was called from a thread that is not attached (" +
                                             std::string(what) + ").");
    }
}

// Attachment is a flag, not a depth. After two attaches one detach already ends it, and a second
// detach is flagged, leaving counts of 2 and 2 and one misuse. On the main thread and the VM's own
// threads only the count changes.
void JavaVm::AttachCurrentThread() {
    const std::thread::id thread = std::this_thread::get_id();
    const std::lock_guard lock(mutex_);
    ThreadState& state = threads_[thread];
    ++state.counts.attaches;
    if (thread != mainThread_ && state.ownName.empty()) {
        state.attached = true;
    }
}

void JavaVm::DetachCurrentThread() {
    const std::thread::id thread = std::this_thread::get_id();
    const std::lock_guard lock(mutex_);
    ThreadState& state = threads_[thread];
    // Counted before the checks, so flagged detaches are included. A misuse here is recorded
    // without throwing and leaves the thread's state as it was.
    ++state.counts.detaches;
    if (thread == mainThread_) {
        FlagLocked("detaching the main thread " + ThreadText(thread) + ", which the VM owns");
    } else if (!state.ownName.empty()) {
        FlagLocked("detaching the VM's own thread '" + state.ownName + "' (" + ThreadText(thread) +
                   "), which has Java frames on it");
    } else if (!state.attached) {
        FlagLocked("detaching thread " + ThreadText(thread) + ", which is not attached");
    } else {
        state.attached = false;
    }
}

bool JavaVm::IsCurrentThreadAttached() const {
    const std::lock_guard lock(mutex_);
    return IsAttachedLocked(std::this_thread::get_id());
}

// Narrower than being attached: a thread that attached itself is not owned and gets false.
bool JavaVm::IsCurrentThreadOwned() const {
    const std::thread::id thread = std::this_thread::get_id();
    const std::lock_guard lock(mutex_);
    if (thread == mainThread_) {
        return true;
    }
    const auto found = threads_.find(thread);
    return found != threads_.end() && !found->second.ownName.empty();
}

JavaVm::ThreadCounts JavaVm::CountsOf(std::thread::id thread) const {
    const std::lock_guard lock(mutex_);
    const auto found = threads_.find(thread);
    return found == threads_.end() ? ThreadCounts{} : found->second.counts;
}

std::vector<std::string> JavaVm::Misuses() const {
    const std::lock_guard lock(mutex_);
    return misuses_;
}

void JavaVm::ClearMisuses() {
    const std::lock_guard lock(mutex_);
    misuses_.clear();
}

// Replaces any entry left under this id, counts included. The name is what marks the thread as the
// VM's own; with an empty one, ResetForTests would forget it.
void JavaVm::AdoptCurrentThread(const std::string& name) {
    const std::lock_guard lock(mutex_);
    threads_[std::this_thread::get_id()] = ThreadState{name, true, {}};
}

void JavaVm::ReleaseCurrentThread() {
    const std::lock_guard lock(mutex_);
    // Thread ids can be reused, and a leftover entry would make a later thread with this id look
    // attached.
    threads_.erase(std::this_thread::get_id());
}

void JavaVm::StopThreads() {
    // The shared pointers keep the classes alive while the loops below run without the lock.
    std::vector<std::shared_ptr<JavaClass>> classes;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& entry : classes_) {
            classes.push_back(entry.second);
        }
    }
    // First every thread refuses new work, so a callback still running cannot hand work to a thread that was
    // already joined; then each is joined. Outside the lock: a running callback may call into the VM.
    for (const auto& javaClass : classes) {
        javaClass->RefuseCallbacks();
    }
    for (const auto& javaClass : classes) {
        javaClass->StopThread();
    }
}

void JavaVm::ResetForTests() {
    std::vector<std::shared_ptr<JavaClass>> classes;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& entry : classes_) {
            classes.push_back(entry.second);
        }
    }
    // Outside the lock: a reset waits for a callback that may be calling into the VM.
    for (const auto& javaClass : classes) {
        javaClass->Reset();
    }
    // Comes after the resets, so misuses flagged by callbacks that were finishing meanwhile are
    // cleared too.
    const std::lock_guard lock(mutex_);
    misuses_.clear();
    for (auto it = threads_.begin(); it != threads_.end();) {
        // Threads from outside are forgotten and must attach again. The VM's own threads are still
        // running and keep their entries, with only the counts set to zero.
        if (it->second.ownName.empty()) {
            it = threads_.erase(it);
        } else {
            it->second.counts = {};
            ++it;
        }
    }
}

} // namespace Platform::Java
