/*
 * Pairs attach and detach through a stack of flags for each thread. AttachCurrentThread pushes
 * whether it had to attach, and DetachCurrentThread pops that flag and acts on it. The mutex
 * guards just the map, so the VM calls run outside it.
 */
#include "bridge/JavaVmAttachment.h"

#include "engine/core/LoadHooks.h"
#include "framework/runtime/ThreadDispatcher.h"

#include <memory>

namespace Modules::General {

namespace {

const Engine::LoadHook installHook("Modules.General.JavaVmAttachment.Install", &JavaVmAttachment::Install, -2);

} // namespace

void JavaVmAttachment::AttachCurrentThread() {
    const bool attach = !vm_.IsCurrentThreadAttached();
    if (attach) {
        vm_.AttachCurrentThread();
    }
    // Pushing after the VM call means an attach that throws leaves no entry behind.
    const std::lock_guard lock(mutex_);
    sections_[std::this_thread::get_id()].push_back(attach);
}

void JavaVmAttachment::DetachCurrentThread() {
    bool attached = false;
    {
        const std::lock_guard lock(mutex_);
        const auto found = sections_.find(std::this_thread::get_id());
        if (found == sections_.end()) {
            return;
        }
        // Nested sections on a fresh thread push true, then false; the pops give false, then true,
        // so the outer one detaches.
        attached = found->second.back();
        found->second.pop_back();
        // Erasing an emptied stack keeps back() valid for whatever entry find returns.
        if (found->second.empty()) {
            sections_.erase(found);
        }
    }
    if (attached) {
        vm_.DetachCurrentThread();
    }
}

void JavaVmAttachment::Install() {
    Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
    vm.SetMainThread(std::this_thread::get_id());
    ThreadDispatcher::SetJavaVm(std::make_shared<JavaVmAttachment>(vm));
}

} // namespace Modules::General
