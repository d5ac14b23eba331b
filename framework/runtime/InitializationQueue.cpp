#include "framework/runtime/InitializationQueue.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/InitializationQueueConfiguration.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/SchedulerTask.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/StartUpTimes.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <thread>

namespace Modules::General::InitializationQueue {

namespace {

// One service of the work list. A service made from a template is its copy's component, owned by the copy's
// game object: the pointer owns nothing and the handle tells whether the object still lives.
struct WorkItem {
    std::shared_ptr<IRegisterable> service;
    bool fromTemplate = false;
    Engine::Ref<IRegisterable> component;
};

} // namespace

struct InitializationQueue::State {
    std::shared_ptr<Foundation::Ioc::IServiceContainer> defaultContainer;
    std::vector<InitializableService> services;
    std::deque<WorkItem> queue;
    CompleteCallback onComplete;
    ErrorCallback onError;
    // Every service made from a type, kept alive for as long as the queue.
    std::vector<std::shared_ptr<IRegisterable>> made;
    // Counts the Apply calls; a report of an earlier one is stale.
    std::uint64_t run = 0;
};

// One Register call: the service, the run it belongs to, and whether it has reported. The service holds the
// callbacks that hold this record, so the record refers to the service weakly: the queue's state owns it.
struct InitializationQueue::Registration {
    std::weak_ptr<State> state;
    std::uint64_t run = 0;
    std::weak_ptr<IRegisterable> service;
    bool fromTemplate = false;
    Engine::Ref<IRegisterable> component;
    // The service's type name, for messages (a template's component may be gone by then).
    std::string name;
    std::atomic<bool> reported{false};

    // The service, or none when it was a template's component whose object has been destroyed since. A
    // service made from a type lives as long as the queue's state, which the caller holds.
    IRegisterable* Service() const { return fromTemplate ? component.Get() : service.lock().get(); }
};

InitializationQueue& InitializationQueue::Instance() {
    // Never destroyed: services may still report while the process ends.
    static InitializationQueue* const instance = new InitializationQueue();
    return *instance;
}

void InitializationQueue::ResetForTests() {
    InitializationQueue& queue = Instance();
    queue.state_ = std::make_shared<State>();
    queue.state_->defaultContainer = Services::Container();
}

InitializationQueue::InitializationQueue() : InitializationQueue(Services::Container()) {}

InitializationQueue::InitializationQueue(std::shared_ptr<Foundation::Ioc::IServiceContainer> container)
    : state_(std::make_shared<State>()) {
    state_->defaultContainer = std::move(container);
}

InitializationQueue::~InitializationQueue() = default;

InitializationQueue& InitializationQueue::AddEntry(InitializableService entry) {
    state_->services.push_back(std::move(entry));
    return *this;
}

InitializationQueue& InitializationQueue::SetOnComplete(CompleteCallback callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(ErrorCallback callback) {
    state_->onError = std::move(callback);
    return *this;
}

const std::vector<InitializationQueue::InitializableService>& InitializationQueue::Services() const noexcept {
    return state_->services;
}

void InitializationQueue::Apply() {
    State& state = *state_;
    ++state.run;
    state.queue.clear();
    for (const InitializableService& entry : state.services) {
        if (entry.serviceTemplate != nullptr) {
            Engine::GameObject* object = Engine::Instantiate(entry.serviceTemplate);
            if (object == nullptr) {
                continue;
            }
            IRegisterable* component = object->GetComponent<IRegisterable>();
            Engine::Object::DontDestroyOnLoad(object);
            if (component != nullptr) {
                state.queue.push_back({std::shared_ptr<IRegisterable>(std::shared_ptr<void>(), component), true,
                                       Engine::Ref<IRegisterable>(component)});
            }
            continue;
        }
        if (entry.create == nullptr) {
            continue;
        }
        std::shared_ptr<Runtime::Object> made;
        try {
            made = entry.create();
        } catch (const std::exception& error) {
            CustomDebug::LogError("InitializationQueue: " + entry.serviceType->FullName() +
                                  " could not be made and is left out: " + Runtime::DescribeError(error));
            continue;
        }
        if (auto service = std::dynamic_pointer_cast<IRegisterable>(made)) {
            state.made.push_back(service);
            state.queue.push_back({std::move(service), false, {}});
        }
    }
    std::stable_sort(state.queue.begin(), state.queue.end(),
                     [](const WorkItem& a, const WorkItem& b) { return a.service->Order() < b.service->Order(); });
    Continue(state_);
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    std::vector<InitializableService> entries;
    for (const auto& binding : configuration.ServiceBindings()) {
        const KnownServiceTypes::Entry* known = KnownServiceTypes::Find(binding.serviceClass);
        if (known == nullptr) {
            throw Runtime::ArgumentNullError("serviceClass", "Supplied Type is null for " + binding.serviceClass);
        }
        entries.push_back({known->type, known->create, binding.serviceTemplate});
    }
    for (InitializableService& entry : entries) {
        AddEntry(std::move(entry));
    }
    Apply();
}

void InitializationQueue::Continue(const std::shared_ptr<State>& state) {
    if (!state->queue.empty()) {
        RegisterNext(state);
    } else if (state->onComplete) {
        StartUpTimes::Step("start-up queue complete");
        // A copy: the callback may replace itself.
        const CompleteCallback onComplete = state->onComplete;
        onComplete();
    }
}

void InitializationQueue::RegisterNext(const std::shared_ptr<State>& state) {
    WorkItem item = std::move(state->queue.front());
    state->queue.pop_front();
    if (item.fromTemplate && !item.component) {
        // Its object was destroyed before its turn.
        Continue(state);
        return;
    }
    auto registration = std::make_shared<Registration>();
    registration->state = state;
    registration->run = state->run;
    registration->service = item.service;
    registration->fromTemplate = item.fromTemplate;
    registration->component = item.component;
    registration->name = item.service->GetType().FullName();
    const CompleteCallback complete([registration] { Report(registration, std::nullopt); });
    const ErrorCallback error(
        [registration](IRegisterable& /*service*/, InitializationStatus status) { Report(registration, status); });
    StartUpTimes::Step(registration->name + " registers");
    try {
        item.service->Register(state->defaultContainer, complete, error);
    } catch (const std::exception& failure) {
        CustomDebug::LogError("InitializationQueue: " + registration->name +
                              " failed to register: " + Runtime::DescribeError(failure));
        Report(registration, InitializationStatus::Failed);
    }
}

void InitializationQueue::Report(const std::shared_ptr<Registration>& registration,
                                 std::optional<InitializationStatus> status) {
    if (ThreadDispatcher::IsMainThread(std::this_thread::get_id())) {
        Handle(registration, status);
        return;
    }
    const std::shared_ptr<State> state = registration->state.lock();
    if (state == nullptr) {
        return;
    }
    Scheduler::CallMethodWithDelay(SchedulerTarget(state),
                                   Scheduler::Callback([registration, status] { Handle(registration, status); }), 0.0F,
                                   false);
}

void InitializationQueue::Handle(const std::shared_ptr<Registration>& registration,
                                 std::optional<InitializationStatus> status) {
    const std::shared_ptr<State> state = registration->state.lock();
    if (state == nullptr || registration->run != state->run) {
        return;
    }
    if (registration->reported.exchange(true)) {
        CustomDebug::LogWarning("InitializationQueue: " + registration->name +
                                " reported again; the report is ignored");
        return;
    }
    StartUpTimes::Step(registration->name + (status ? " reported an error" : " reported complete"));
    if (!status) {
        Continue(state);
        return;
    }
    IRegisterable* service = registration->Service();
    if (state->onError && service != nullptr) {
        const ErrorCallback onError = state->onError;
        onError(*service, *status);
    }
    if (*status == InitializationStatus::Warning) {
        Continue(state);
    }
}

} // namespace Modules::General::InitializationQueue
