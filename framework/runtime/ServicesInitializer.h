#pragma once
// ServicesInitializer: the base of the composite framework services (the analytics manager, the advertising
// manager). Such a service owns sub-services (IInitializable: analytics back ends, ad providers); the
// initializer starts them, keeps those that reported Success in its list of available services, and raises one
// combined status, OnInitialized, once every started sub-service has reported.
//
// Main types: ServicesInitializer, IInitializable (IInitializable.h), NotifyCollectionChangedAction and
// NotifyCollectionChangedEventArgs (a change of the available services).
//
// Start (Initialize): every sub-service is recorded as awaited before the first one starts, so an early report
// cannot complete the set. Without a privacy manager in the service locator each is given the player's consent
// first. A sub-service that asks for an asynchronous start has PreInitialize called on the starting thread and
// is then started on a worker thread of its own; the next sub-service starts only after that worker has
// returned, and the start goes on on the main thread (through the scheduler), so the caller is never blocked.
//
// Reports may come from any thread. Success adds the sub-service to the available services; any other status
// marks the start as failed (for good) and removes it from them. The report that leaves no sub-service awaited
// hands the combined report to the main thread through the scheduler (Scheduler::CallMethodWithDelay, delay 0
// in scaled time): at its next frame update BeforeInitializationCallback, OnInitialized and
// AfterInitializationCallback run, in that order, with Failed when any sub-service reported anything but
// Success, else Success. An empty set of sub-services instead reports None at once on the calling thread, with
// BeforeInitializationCallback and OnInitialized only.
//
// Where this initializer is safer than the design it follows:
// - Only a sub-service's first report after its start counts towards the combined status. A later report still
//   updates the available services (which never hold a sub-service twice) and the failure mark, but it cannot
//   make a second combined report, so a composite service never answers the start-up queue twice.
// - A synchronous sub-service whose start throws counts as reporting Failed (with the information line the
//   asynchronous path writes) and the start goes on with the next one; otherwise the combined report would
//   never come and the start-up queue would wait for ever. The same holds for a failing
//   IsAsyncInitializationEnabled or SetUserConsent.
// - A null element of the set is ignored; a set of nulls only is an empty set.
// - Each sub-service is subscribed to once, however often it is started, and unsubscribed when the initializer
//   is destroyed.
//
// Lifetime: a composite service is meant to be owned by std::shared_ptr (the start-up queue makes its services
// so). Then a running worker keeps it alive and a combined report that comes after its end is dropped. Owned
// otherwise, it must outlive its start. A subclass that needs its own shared pointer casts shared_from_this();
// it must not derive from std::enable_shared_from_this a second time.
//
// Threads: Initialize on the main thread; reports from any thread. One lock per initializer (re-entrant) guards
// the awaited and available services and the failure mark; AvailableServices_OnCollectionChanged runs under it,
// on the reporting thread. The combined report is handed to the scheduler while the lock is held: the
// initializer's lock comes first and the scheduler's list lock second, never the other way round.

#include "framework/runtime/IInitializable.h"
#include "framework/runtime/InitializationStatus.h"
#include "framework/runtime/abstraction/IInitializationResultNotifier.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Modules::General::ServicesInitialization {

enum class NotifyCollectionChangedAction { Add, Remove, Replace, Move, Reset };

// One change of the available services: Add with the new item and its index, Remove with the old item and the
// index it had. (The initializer makes no other changes.)
struct NotifyCollectionChangedEventArgs {
    NotifyCollectionChangedAction Action = NotifyCollectionChangedAction::Reset;
    std::vector<std::shared_ptr<IInitializable>> NewItems;
    std::vector<std::shared_ptr<IInitializable>> OldItems;
    int NewStartingIndex = -1;
    int OldStartingIndex = -1;
};

class ServicesInitializer : public virtual Abstraction::IInitializationResultNotifier,
                            public std::enable_shared_from_this<ServicesInitializer> {
public:
    using ServiceList = std::vector<std::shared_ptr<IInitializable>>;

    ServicesInitializer() = default;
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;
    ServicesInitializer(ServicesInitializer&&) = delete;
    ServicesInitializer& operator=(ServicesInitializer&&) = delete;
    ~ServicesInitializer() override;

    // Starts the sub-services (see the header); returns once an asynchronous sub-service is waiting for its
    // worker or all have been started. A sub-service still awaited from an earlier call is not started again.
    void Initialize(const ServiceList& services);

    // Event OnInitialized, with the combined status; safe from any thread.
    void AddOnInitialized(InitializedHandler handler) override;
    void RemoveOnInitialized(const InitializedHandler& handler) override;

protected:
    // Run just before and just after OnInitialized; both do nothing here.
    virtual void BeforeInitializationCallback(InitializationStatus status);
    virtual void AfterInitializationCallback(InitializationStatus status);
    // Run on every change of the available services, under the lock, on the reporting thread; does nothing here.
    virtual void AvailableServices_OnCollectionChanged(const ServiceList& sender,
                                                       const NotifyCollectionChangedEventArgs& change);

    // The available services as they are now, in the order they became available.
    ServiceList AvailableServices() const;

private:
    struct StartRun;

    void ContinueStart(const std::shared_ptr<StartRun>& run);
    // Consent, subscription, Initialize.
    void StartOne(const std::shared_ptr<IInitializable>& service, bool setConsent);
    void StartOnWorker(const std::shared_ptr<StartRun>& run, const std::shared_ptr<IInitializable>& service);
    // A failed start: a Failed report, then the information line (taskId none: no worker was started).
    void ReportStartFailure(IInitializable& service, std::optional<int> taskId, const std::exception_ptr& error);
    void OnServiceInitialized(IInitializable& service, InitializationStatus status);
    void ScheduleCombinedReport(InitializationStatus combined);
    void RaiseCombinedReport(InitializationStatus combined);
    void ScheduleContinue(const std::shared_ptr<StartRun>& run);

    mutable std::recursive_mutex serviceInitializationLock;
    ServiceList availableServices;
    ServiceList initializingServices;
    // Every sub-service ever given to Initialize, and those of them subscribed to.
    ServiceList knownServices;
    ServiceList subscribedServices;
    bool isAnyServiceInitializationFailed = false;
    Runtime::ConcurrentEvent<InitializationStatus> onInitialized;
};
BRINDLE_TYPE(ServicesInitializer, "Modules.General.ServicesInitialization", "ServicesInitializer",
             Bases<Abstraction::IInitializationResultNotifier>);

} // namespace Modules::General::ServicesInitialization
