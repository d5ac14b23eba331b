#pragma once
// The start-up queue of the framework services, Modules::General::InitializationQueue::InitializationQueue.
//
// The game's root component fills it when it first wakes (after registering the services' settings objects in
// the service locator, Services.h): it adds the system pop-up service, the analytics manager, the A/B-test
// service and the advertising manager, sets a completion and an error callback and applies the queue. Apply
// creates one object per entry (from its type's parameterless constructor, or from its object template: the
// first component of the copy's root that is IRegisterable), sorts them by Order, lower first, and registers
// them one after another: each gets the locator's container and the queue's two handlers, registers itself
// and reports; only then does the next one start.
//
// Main types: InitializationQueue, IRegisterable (IRegisterable.h), InitializationStatus
// (InitializationStatus.h), InitializationQueueConfiguration (InitializationQueueConfiguration.h) with its
// KnownServiceTypes (KnownServiceTypes.h), and the sample services in framework/runtime/sample/.
//
// Reports: completion registers the next service, or, after the last one, calls the completion callback. An
// error report calls the error callback with the failing service and its status; after a Warning the queue
// goes on as after completion, after any other status it stops for good: the services behind are made but
// never registered and the completion callback never comes. An empty queue (or one whose entries all failed to
// be made) completes at once, inside Apply. The entries stay, so a second Apply makes a fresh set of services.
//
// Where this queue is safer than the design it follows:
// - A report that arrives on another thread than the main thread is handed to the main thread (through the
//   scheduler) and handled there, so the next registration and both callbacks always run on the main thread;
//   a report on the main thread is handled at once.
// - Each registration counts one report: a second completion or error report of the same registration is
//   ignored with a warning, so no service can register two others or start the game twice. Reports of the
//   services of an earlier Apply are ignored once a newer Apply has begun.
// - A Register that throws is taken as an error report with Failed (the error is logged), and a service
//   whose constructor throws is left out with an error line, like one that cannot be made at all.
// - A configuration naming an unknown type fails before any of its entries is added.
// - The queue keeps the services it made alive for its own lifetime, so a service that finishes later has not
//   been destroyed meanwhile. A service made from a template whose object was destroyed before its turn is
//   left out.
//
// Threads: fill and apply on the main thread; services may report from any thread (see above). Without a
// thread dispatcher (ThreadDispatcher.h) every thread counts as the main thread, and reports are handled where
// they come; they must then not come from two threads at once.

#include "engine/assets/Template.h"
#include "framework/ioc/Ioc.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/InitializationStatus.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Modules::General::InitializationQueue {

class InitializationQueueConfiguration;

class InitializationQueue final {
public:
    using CompleteCallback = Runtime::Delegate<void()>;
    using ErrorCallback = IRegisterable::ErrorCallback;

    // One entry: the type to make and, when set, the object template it is made from instead.
    struct InitializableService {
        const Runtime::TypeInfo* serviceType = nullptr;
        KnownServiceTypes::CreateFunction create = nullptr;
        std::shared_ptr<Engine::Template> serviceTemplate;
    };

    // The queue of the process, created on first use and never destroyed; it registers into the service
    // locator's container.
    static InitializationQueue& Instance();

    // A queue that registers into the service locator's container.
    InitializationQueue();
    // A queue that registers into `container` (a host with a container of its own, or a test).
    explicit InitializationQueue(std::shared_ptr<Foundation::Ioc::IServiceContainer> container);
    ~InitializationQueue();
    InitializationQueue(const InitializationQueue&) = delete;
    InitializationQueue& operator=(const InitializationQueue&) = delete;

    // Appends an entry of type T, made from its parameterless constructor; chainable.
    template <class T> InitializationQueue& AddService() {
        return AddEntry({&Runtime::TypeOf<T>(), KnownServiceTypes::CreateFunctionOf<T>(), nullptr});
    }
    // Appends an entry of type T made from `serviceTemplate`; chainable.
    template <class T> InitializationQueue& AddService(std::shared_ptr<Engine::Template> serviceTemplate) {
        return AddEntry({&Runtime::TypeOf<T>(), KnownServiceTypes::CreateFunctionOf<T>(), std::move(serviceTemplate)});
    }

    // Replace the callbacks (either may be empty).
    InitializationQueue& SetOnComplete(CompleteCallback callback);
    InitializationQueue& SetOnError(ErrorCallback callback);

    // Makes the services, sorts them and starts registering (see the header).
    void Apply();
    // Appends one entry per binding of the configuration, then Apply(). A binding whose type name names no
    // known type fails with Runtime::ArgumentNullError "Supplied Type is null for <name>" ("serviceClass")
    // before anything is appended.
    void Apply(const InitializationQueueConfiguration& configuration);

    // The entries in the order they were added.
    const std::vector<InitializableService>& Services() const noexcept;

    // For tests: the process's queue forgets its entries, callbacks and services and takes the service
    // locator's current container; reports of its earlier services are ignored.
    static void ResetForTests();

private:
    struct State;
    struct Registration;

    InitializationQueue& AddEntry(InitializableService entry);
    static void Continue(const std::shared_ptr<State>& state);
    static void RegisterNext(const std::shared_ptr<State>& state);
    // A report (none: completion) of a registration, from any thread.
    static void Report(const std::shared_ptr<Registration>& registration, std::optional<InitializationStatus> status);
    static void Handle(const std::shared_ptr<Registration>& registration, std::optional<InitializationStatus> status);

    std::shared_ptr<State> state_;
};

} // namespace Modules::General::InitializationQueue
