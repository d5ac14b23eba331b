#pragma once
// Modules::General::JavaVmAttachment: the framework's IJavaVm over the simulated Java VM (platform/java), the
// one ThreadDispatcher::CheckThreadAttach attaches through. The bridge's load hook installs it, over
// JavaVm::Current(), with the main thread recorded in the VM.
//
// It detaches only threads it attached itself: a section opened on a thread that is already attached (a
// plug-in thread inside a callback, which the VM owns and which has Java frames on it; a thread inside an
// enclosing section) leaves the attachment as it found it, so a call into Java from a plug-in's callback never
// detaches the plug-in's thread. Each thread keeps a stack of its open sections and whether each one attached.
//
// Thread safety: any thread; each thread's sections are its own.

#include "framework/runtime/IJavaVm.h"
#include "platform/java/JavaVm.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Modules::General {

class JavaVmAttachment final : public IJavaVm {
public:
    explicit JavaVmAttachment(Platform::Java::JavaVm& vm) : vm_(vm) {}

    void AttachCurrentThread() override;
    void DetachCurrentThread() override;

    // Makes the VM's main thread the calling thread and installs an attachment over JavaVm::Current() in
    // ThreadDispatcher (the bridge's load hook; main thread).
    static void Install();

private:
    Platform::Java::JavaVm& vm_;
    std::mutex mutex_;
    // Per thread, one entry per open section: whether it attached the thread.
    std::map<std::thread::id, std::vector<bool>> sections_;
};

} // namespace Modules::General
