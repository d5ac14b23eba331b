#pragma once
// ScopedJavaAttachment: a section of calls into the simulated Java VM from the calling thread. It attaches the
// thread when the VM does not count it attached yet, and detaches it at the end of the section only then: the
// main thread, the VM's own threads and a thread attached by an enclosing section are left as they were (the VM
// flags detaching a thread it owns). For callers that cannot use the framework's ThreadDispatcher (the host).
//
// Thread safety: one section belongs to the thread that opened it and ends on it.

namespace Platform::Java {

class JavaVm;

class ScopedJavaAttachment final {
public:
    explicit ScopedJavaAttachment(JavaVm& vm);
    ~ScopedJavaAttachment();
    ScopedJavaAttachment(const ScopedJavaAttachment&) = delete;
    ScopedJavaAttachment& operator=(const ScopedJavaAttachment&) = delete;

    // Whether this section attached the thread.
    bool Attached() const noexcept { return attached_; }

private:
    JavaVm& vm_;
    bool attached_ = false;
};

} // namespace Platform::Java
