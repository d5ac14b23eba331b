/*
 * Records the main thread at load and wraps calls from other threads in a Java VM attachment. The
 * load hook runs Initialize(), which publishes the component's thread id in an atomic, so
 * IsMainThread() never touches the component. The VM sits apart in a slot with its own mutex.
 */
#include "framework/runtime/ThreadDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/LoadHooks.h"
#include "framework/runtime/Scheduler.h"

#include <mutex>

namespace Modules::General {

namespace {

// Before the other load hooks, so that they already find the main thread recorded and the scheduler made.
const Engine::LoadHook initializeHook("Modules.General.ThreadDispatcher.Initialize", &ThreadDispatcher::Initialize, -1);

struct JavaVmSlot {
    std::mutex mutex;
    std::shared_ptr<IJavaVm> vm;
};

// The slot is made at the first call, so it does not depend on the order in which static objects
// are initialized.
JavaVmSlot& GetJavaVmSlot() {
    static JavaVmSlot slot;
    return slot;
}

} // namespace

Engine::Ref<ThreadDispatcher> ThreadDispatcher::instance_;
std::atomic<std::thread::id> ThreadDispatcher::recordedMainThread_;

ThreadDispatcher::ThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

void ThreadDispatcher::Initialize() {
    if (!instance_) {
        Engine::GameObject* object = Engine::GameObject::Create("ThreadDispatcher");
        instance_ = object->AddComponent<ThreadDispatcher>();
        Engine::Object::DontDestroyOnLoad(object);
        if (ThreadDispatcher* dispatcher = instance_.Get()) {
            recordedMainThread_.store(dispatcher->mainThread_);
        }
    }
    Scheduler::Instance();
}

bool ThreadDispatcher::IsMainThread(std::thread::id thread) noexcept {
    const std::thread::id recorded = recordedMainThread_.load();
    // A default id names no thread, so with none recorded every thread passes as main and
    // CheckThreadAttach attaches nothing.
    return recorded == std::thread::id() || thread == recorded;
}

void ThreadDispatcher::SetJavaVm(std::shared_ptr<IJavaVm> vm) {
    JavaVmSlot& slot = GetJavaVmSlot();
    const std::lock_guard lock(slot.mutex);
    slot.vm = std::move(vm);
}

std::shared_ptr<IJavaVm> ThreadDispatcher::JavaVm() {
    JavaVmSlot& slot = GetJavaVmSlot();
    const std::lock_guard lock(slot.mutex);
    // The caller gets shared ownership, so a VM replaced through SetJavaVm() meanwhile stays alive
    // until its attachment ends.
    return slot.vm;
}

void ThreadDispatcher::OnDestroy() {
    // Destroying a dispatcher other than the kept one leaves the recorded thread alone.
    if (instance_.Get() == this) {
        recordedMainThread_.store(std::thread::id());
    }
}

ThreadDispatcher::Attachment::Attachment(std::shared_ptr<IJavaVm> vm) : vm_(std::move(vm)) {
    if (vm_ != nullptr) {
        vm_->AttachCurrentThread();
    }
}

ThreadDispatcher::Attachment::~Attachment() {
    if (vm_ != nullptr) {
        vm_->DetachCurrentThread();
    }
}

} // namespace Modules::General
