#pragma once
// Modules::General::IJavaVm: what the framework needs of the Java VM to call into Java from a thread of its
// own: attaching the current thread before the call and detaching it afterwards. The adapter over the
// simulated VM (platform/java) implements it and is handed to ThreadDispatcher::SetJavaVm at start-up.
//
// Thread: both operations act on the calling thread, from any thread.

namespace Modules::General {

class IJavaVm {
public:
    IJavaVm() = default;
    IJavaVm(const IJavaVm&) = delete;
    IJavaVm& operator=(const IJavaVm&) = delete;
    virtual ~IJavaVm() = default;

    virtual void AttachCurrentThread() = 0;
    virtual void DetachCurrentThread() = 0;
};

} // namespace Modules::General
