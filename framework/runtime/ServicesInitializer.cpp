/*
 * Starts a list of sub-services one after another and folds their separate status reports into one
 * combined event. A StartRun is the cursor of one Initialize call: ContinueStart advances it, a
 * worker takes it over for an asynchronous sub-service, and ScheduleContinue brings it back, so
 * one thread at a time moves it. Reports enter through OnServiceInitialized, whether a sub-service
 * raised them or ReportStartFailure made them from an exception, and the one that empties the
 * awaited list schedules RaiseCombinedReport. The member lists are shared between these threads
 * and changed under serviceInitializationLock.
 */
#include "framework/runtime/ServicesInitializer.h"

#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/ExceptionExtensions.h"
#include "framework/runtime/Scheduler.h"
#include "framework/runtime/SchedulerTask.h"
#include "framework/runtime/Services.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace Modules::General::ServicesInitialization {

// One call of Initialize: the sub-services it starts, in order, and how far it has come.
struct ServicesInitializer::StartRun {
    ServiceList services;
    std::size_t next = 0;
    bool setConsent = false;
};

namespace {

// Worker tasks are numbered across the process, from 1, for the failure line.
std::atomic<int> nextWorkerTaskId{1};

bool Contains(const ServicesInitializer::ServiceList& list, const IInitializable* service) {
    return std::any_of(list.begin(), list.end(), [service](const auto& item) { return item.get() == service; });
}

// Rethrowing recovers the type behind the exception_ptr, which must not be null; the callers pass
// std::current_exception() from inside a catch block. Anything thrown that is neither of the two
// types gives an empty text.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::Error& known) {
        return known.Message();
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
        return {};
    }
}

std::string StackTraceOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return ExceptionExtensions::GetStackTraceWithoutHiddenMethods(known);
    } catch (...) {
        return {};
    }
}

// Whether `self` came from an object owned by std::shared_ptr (alive or not): an empty weak pointer shares
// ownership with no one.
bool IsSharedOwned(const std::weak_ptr<ServicesInitializer>& self) noexcept {
    // expired() would be true both for an object that never had a shared owner and for one already
    // being destroyed. Comparing owners tells them apart, since an expired pointer still refers to
    // its control block.
    const std::weak_ptr<ServicesInitializer> none;
    return self.owner_before(none) || none.owner_before(self);
}

} // namespace

ServicesInitializer::~ServicesInitializer() {
    const IInitializable::ServiceInitializedHandler handler(this, &ServicesInitializer::OnServiceInitialized);
    for (const auto& service : subscribedServices) {
        // Caught per sub-service, so that one failure does not leave the rest subscribed; an
        // exception leaving the destructor would end the process.
        try {
            service->RemoveOnServiceInitialized(handler);
        } catch (...) {
            // A sub-service that cannot unsubscribe keeps a handler it must not call any more; nothing else can
            // be done about it here.
        }
    }
}

void ServicesInitializer::AddOnInitialized(InitializedHandler handler) {
    onInitialized.Add(std::move(handler));
}

void ServicesInitializer::RemoveOnInitialized(const InitializedHandler& handler) {
    onInitialized.Remove(handler);
}

void ServicesInitializer::BeforeInitializationCallback(InitializationStatus /*status*/) {}

void ServicesInitializer::AfterInitializationCallback(InitializationStatus /*status*/) {}

void ServicesInitializer::AvailableServices_OnCollectionChanged(const ServiceList& /*sender*/,
                                                                const NotifyCollectionChangedEventArgs& /*change*/) {}

ServicesInitializer::ServiceList ServicesInitializer::AvailableServices() const {
    // The copy is made under the lock, so the caller can walk it while reports change the
    // original.
    const std::lock_guard lock(serviceInitializationLock);
    return availableServices;
}

void ServicesInitializer::Initialize(const ServiceList& services) {
    ServiceList given;
    std::copy_if(services.begin(), services.end(), std::back_inserter(given),
                 [](const auto& service) { return service != nullptr; });
    // The combined report is otherwise triggered by the removal of the last awaited entry, which
    // cannot happen when nothing was recorded.
    if (given.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        onInitialized.Invoke(InitializationStatus::None);
        return;
    }

    auto run = std::make_shared<StartRun>();
    {
        const std::lock_guard lock(serviceInitializationLock);
        // Duplicates fall out here: {A, B, A} gives a run of {A, B}. A sub-service that has
        // already reported may be started again, and then joins the run without a second entry in
        // knownServices.
        for (const auto& service : given) {
            if (!Contains(initializingServices, service.get())) {
                initializingServices.push_back(service);
                run->services.push_back(service);
                if (!Contains(knownServices, service.get())) {
                    knownServices.push_back(service);
                }
            }
        }
    }
    run->setConsent = Services::PrivacyManager() == nullptr;
    ContinueStart(run);
}

void ServicesInitializer::ContinueStart(const std::shared_ptr<StartRun>& run) {
    while (run->next < run->services.size()) {
        // The cursor moves before the start, so neither an exception nor a resumed run starts the
        // same entry twice. With A and C synchronous and B asynchronous, A starts here, B goes to
        // a worker with next at 2 and the loop returns; the later call starts C from index 2.
        const std::shared_ptr<IInitializable> service = run->services[run->next++];
        try {
            if (service->IsAsyncInitializationEnabled()) {
                service->PreInitialize();
                StartOnWorker(run, service);
                return;
            }
            StartOne(service, run->setConsent);
        } catch (...) {
            ReportStartFailure(*service, std::nullopt, std::current_exception());
        }
    }
}

void ServicesInitializer::StartOne(const std::shared_ptr<IInitializable>& service, bool setConsent) {
    if (setConsent) {
        service->SetUserConsent(true);
    }
    {
        // Subscribing comes before Initialize, because a report raised inside Initialize would
        // otherwise be missed. The list entry is added only once the subscription has succeeded.
        // The lock is released before Initialize, so a long start does not hold up reports from
        // other threads.
        const std::lock_guard lock(serviceInitializationLock);
        if (!Contains(subscribedServices, service.get())) {
            service->AddOnServiceInitialized(
                IInitializable::ServiceInitializedHandler(this, &ServicesInitializer::OnServiceInitialized));
            subscribedServices.push_back(service);
        }
    }
    service->Initialize();
}

void ServicesInitializer::StartOnWorker(const std::shared_ptr<StartRun>& run,
                                        const std::shared_ptr<IInitializable>& service) {
    const int taskId = nextWorkerTaskId.fetch_add(1);
    // The worker keeps a shared-owned initializer alive until it has handed the start back.
    std::shared_ptr<ServicesInitializer> keepAlive = weak_from_this().lock();
    try {
        std::thread([this, keepAlive, run, service, taskId] {
            try {
                StartOne(service, run->setConsent);
            } catch (...) {
                ReportStartFailure(*service, taskId, std::current_exception());
            }
            ScheduleContinue(run);
        }).detach();
    } catch (const std::system_error&) {
        // No worker could be made: the start failed, and the others go on here.
        ReportStartFailure(*service, taskId, std::current_exception());
        // Goes on directly, as no worker will call ScheduleContinue. The ContinueStart that led
        // here returns right after this, so its loop does not go over the same run again.
        ContinueStart(run);
    }
}

void ServicesInitializer::ReportStartFailure(IInitializable& service, std::optional<int> taskId,
                                             const std::exception_ptr& error) {
    // Takes the same path as a normal report, so the sub-service stops being awaited. One that
    // reported Success before throwing is taken out of the available services again.
    OnServiceInitialized(service, InitializationStatus::Failed);
    CustomDebug::Log("Task " + (taskId ? std::to_string(*taskId) : std::string()) + " Exception Message" + " " +
                     MessageOf(error) + "with StackTrace " + StackTraceOf(error));
}

void ServicesInitializer::OnServiceInitialized(IInitializable& service, InitializationStatus status) {
    const std::lock_guard lock(serviceInitializationLock);
    const auto known = std::find_if(knownServices.begin(), knownServices.end(),
                                    [&service](const auto& item) { return item.get() == &service; });
    if (known == knownServices.end()) {
        // Not a sub-service of this initializer.
        return;
    }
    const std::shared_ptr<IInitializable> reporter = *known;

    // The subclass's hook may fail; the bookkeeping is finished first, then its error goes on to the reporter.
    std::exception_ptr hookError;
    const auto notify = [this, &hookError](const NotifyCollectionChangedEventArgs& change) {
        try {
            AvailableServices_OnCollectionChanged(availableServices, change);
        } catch (...) {
            if (hookError == nullptr) {
                hookError = std::current_exception();
            }
        }
    };

    if (status == InitializationStatus::Success) {
        if (!Contains(availableServices, reporter.get())) {
            availableServices.push_back(reporter);
            notify({NotifyCollectionChangedAction::Add,
                    {reporter},
                    {},
                    static_cast<int>(availableServices.size()) - 1,
                    -1});
        }
    } else {
        isAnyServiceInitializationFailed = true;
        CustomDebug::LogError("Service " + reporter->GetType().FullName() + " initialized " + "with status " +
                              Runtime::EnumName(status));
        const auto available = std::find(availableServices.begin(), availableServices.end(), reporter);
        if (available != availableServices.end()) {
            // The index is taken before erase invalidates the iterator. If B fails in {A, B, C},
            // the hook gets index 1 and sees the list as {A, C}.
            const int index = static_cast<int>(available - availableServices.begin());
            availableServices.erase(available);
            notify({NotifyCollectionChangedAction::Remove, {}, {reporter}, -1, index});
        }
    }

    // With A and B awaited, A's Success leaves {B} and nothing is raised; B's failure empties the
    // list and schedules Failed. A second Initialize made in between adds to the same list, so one
    // combined report covers both calls.
    const auto awaited = std::find(initializingServices.begin(), initializingServices.end(), reporter);
    if (awaited != initializingServices.end()) {
        initializingServices.erase(awaited);
        if (initializingServices.empty()) {
            ScheduleCombinedReport(isAnyServiceInitializationFailed ? InitializationStatus::Failed
                                                                    : InitializationStatus::Success);
        }
    }
    if (hookError != nullptr) {
        std::rethrow_exception(hookError);
    }
}

namespace {

// Hands `call` (taking the initializer) to the main thread through the scheduler, owned by the initializer: a
// shared-owned one is held weakly, so that a call that comes after its end is dropped.
template <class Call> void HandToMainThread(ServicesInitializer& initializer, Call call) {
    const std::weak_ptr<ServicesInitializer> weak = initializer.weak_from_this();
    if (!IsSharedOwned(weak)) {
        // With no shared owner there is nothing to check later, so the raw pointer must still be
        // valid when the call runs.
        ServicesInitializer* self = &initializer;
        Scheduler::CallMethodWithDelay(SchedulerTarget(self), Scheduler::Callback([self, call] { call(*self); }), 0.0F,
                                       false);
        return;
    }
    const std::shared_ptr<ServicesInitializer> self = weak.lock();
    if (self == nullptr) {
        return; // The initializer is being destroyed.
    }
    // Captures the weak pointer and not self: an owning copy would keep the initializer alive for
    // as long as the call is pending. The lock inside holds it for the length of the call.
    Scheduler::CallMethodWithDelay(SchedulerTarget(self), Scheduler::Callback([weak, call] {
                                       if (const auto alive = weak.lock()) {
                                           call(*alive);
                                       }
                                   }),
                                   0.0F, false);
}

} // namespace

void ServicesInitializer::ScheduleCombinedReport(InitializationStatus combined) {
    HandToMainThread(*this, [combined](ServicesInitializer& self) { self.RaiseCombinedReport(combined); });
}

// The initializer's lock is not taken here, so slow handlers do not hold up reports. An exception
// from one step skips those after it.
void ServicesInitializer::RaiseCombinedReport(InitializationStatus combined) {
    BeforeInitializationCallback(combined);
    onInitialized.Invoke(combined);
    AfterInitializationCallback(combined);
}

void ServicesInitializer::ScheduleContinue(const std::shared_ptr<StartRun>& run) {
    // The pending call shares ownership of the run, which keeps the cursor after the worker has
    // ended. If a shared-owned initializer is gone by then, the remaining sub-services are not
    // started.
    HandToMainThread(*this, [run](ServicesInitializer& self) { self.ContinueStart(run); });
}

} // namespace Modules::General::ServicesInitialization
