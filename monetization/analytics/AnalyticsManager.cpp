/*
 * Receives analytics events and passes each one to the back ends that are available at that
 * moment. Registration subscribes to the combined start-up status and then starts the back ends
 * from the settings; when the status arrives, the hub is bound, takes over the early events and
 * reports to the queue. Meanwhile collection changes keep the list of back ends up to date, and
 * both forms of sending read that list after the sampling check. Calls into the locator and into
 * back ends are made with no lock of this class held, so they may come back into the hub.
 */
#include "monetization/analytics/AnalyticsManager.h"

#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/IAnalyticsManagerSettings.h"
#include "monetization/analytics/CommonGameAnalyticsTracker.h"
#include "monetization/analytics/EarlyAnalyticsManager.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Modules::Analytics {

BRINDLE_QUEUE_SERVICE(AnalyticsManager);

namespace {
// Guards the cached hub below. The early hub is not stored here, so the cache is either empty or
// holds what the locator returned.
std::mutex instanceMutex;
std::shared_ptr<General::Abstraction::IAnalyticsManager> instance;
} // namespace

std::shared_ptr<General::Abstraction::IAnalyticsManager> AnalyticsManager::Instance() {
    {
        const std::lock_guard lock(instanceMutex);
        if (instance != nullptr) {
            return instance;
        }
    }
    // The locator is asked outside the lock: it may build services that send events.
    std::shared_ptr<General::Abstraction::IAnalyticsManager> registered = General::Services::AnalyticsManager();
    // Not cached: the next call asks the locator again and so finds the real hub once it is bound.
    if (registered == nullptr) {
        return EarlyAnalyticsManager::Shared();
    }
    const std::lock_guard lock(instanceMutex);
    // Another thread may have filled the cache while this one was asking the locator. The first
    // stored hub stays, and both callers get that same object.
    if (instance == nullptr) {
        instance = std::move(registered);
    }
    return instance;
}

void AnalyticsManager::ResetForTests() {
    {
        const std::lock_guard lock(instanceMutex);
        instance = nullptr;
    }
    EarlyAnalyticsManager::ResetForTests();
}

void AnalyticsManager::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                                CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    // A missing container is a caller's error and throws, while missing settings below are
    // reported through the error callback.
    if (container == nullptr) {
        throw Runtime::ArgumentNullError("container");
    }
    const std::shared_ptr<General::Abstraction::IAnalyticsManagerSettings> settings =
        Foundation::Ioc::GetService<General::Abstraction::IAnalyticsManagerSettings>(*container);
    if (settings == nullptr) {
        if (onErrorCallback) {
            onErrorCallback(*this, InitializationStatus::Failed);
        }
        return;
    }
    const std::shared_ptr<AnalyticsManager> self = std::static_pointer_cast<AnalyticsManager>(shared_from_this());
    // The handler holds the hub and the container weakly: the container will hold the hub, and the hub its
    // own event, so strong references would keep all three alive for ever.
    const std::weak_ptr<AnalyticsManager> weakSelf = self;
    const std::weak_ptr<Foundation::Ioc::IServiceContainer> weakContainer = container;
    // Held through a shared pointer so that copies of the handler see one flag. A later status
    // then finds it set and neither binds the hub nor calls the queue back a second time.
    auto handled = std::make_shared<bool>(false);
    // Subscribed before Initialize is called, because an empty list of back ends reports its
    // status at once, inside that call.
    AddOnInitialized(InitializedHandler(
        [weakSelf, weakContainer, onCompleteCallback, onErrorCallback, handled](InitializationStatus status) {
            const std::shared_ptr<AnalyticsManager> hub = weakSelf.lock();
            const std::shared_ptr<Foundation::Ioc::IServiceContainer> container = weakContainer.lock();
            if (hub == nullptr || container == nullptr || *handled) {
                return;
            }
            *handled = true;
            // The order matters: the hub is bound, then receives the waiting events, and the queue
            // is told last, so whatever the queue starts next finds the hub bound and its backlog
            // handed over.
            Foundation::Ioc::CreateService<AnalyticsManager>(*container, hub)
                .BindTo<General::Abstraction::IAnalyticsManager>(Foundation::Ioc::ServiceBindingOptions::None)
                .AsSingleton();
            EarlyAnalyticsManager::Shared()->HandOver(hub);
            // A failure of the back ends does not undo the binding, so the queue hears Warning
            // instead of Failed. Statuses other than Failed count as completion. If the status is
            // Failed and there is no error callback, the completion callback is still not run.
            if (status == InitializationStatus::Failed) {
                if (onErrorCallback) {
                    onErrorCallback(*hub, InitializationStatus::Warning);
                }
            } else if (onCompleteCallback) {
                onCompleteCallback();
            }
        }));
    Initialize(settings->Services());
}

void AnalyticsManager::Initialize(
    std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>> analyticsServices) {
    // Copied element by element, since a vector of one pointer type does not convert to a vector
    // of another.
    ServiceList services(analyticsServices.begin(), analyticsServices.end());
    ServicesInitializer::Initialize(services);
}

void AnalyticsManager::AddOnInitialized(InitializedHandler handler) {
    ServicesInitializer::AddOnInitialized(std::move(handler));
}

void AnalyticsManager::RemoveOnInitialized(const InitializedHandler& handler) {
    ServicesInitializer::RemoveOnInitialized(handler);
}

// The base class deals with the status first; only then does the tracker start, as it sends events
// of its own.
void AnalyticsManager::AfterInitializationCallback(InitializationStatus status) {
    ServicesInitializer::AfterInitializationCallback(status);
    CommonGameAnalyticsTracker::Initialize();
}

void AnalyticsManager::AvailableServices_OnCollectionChanged(
    const ServiceList& sender, const General::ServicesInitialization::NotifyCollectionChangedEventArgs& change) {
    ServicesInitializer::AvailableServices_OnCollectionChanged(sender, change);
    using General::ServicesInitialization::NotifyCollectionChangedAction;
    // Taken after the base class call, so the base class runs without this lock.
    const std::lock_guard lock(servicesMutex_);
    if (change.Action == NotifyCollectionChangedAction::Add && !change.NewItems.empty()) {
        auto service = std::dynamic_pointer_cast<General::Abstraction::IAnalyticsService>(change.NewItems.front());
        if (service == nullptr) {
            return;
        }
        // Types are told apart by the address of their TypeInfo, here and in Find. A second back
        // end of a type already listed is not added.
        const Runtime::TypeInfo* type = &service->GetType();
        const bool present = std::any_of(availableAnalyticsServices_.begin(), availableAnalyticsServices_.end(),
                                         [type](const Entry& entry) { return entry.first == type; });
        if (!present) {
            availableAnalyticsServices_.emplace_back(type, std::move(service));
        }
    } else if (change.Action == NotifyCollectionChangedAction::Remove && !change.OldItems.empty() &&
               change.OldItems.front() != nullptr) {
        const Runtime::TypeInfo* type = &change.OldItems.front()->GetType();
        std::erase_if(availableAnalyticsServices_, [type](const Entry& entry) { return entry.first == type; });
    }
}

// The copied entries share ownership, so a back end removed by another thread during a fan-out
// stays alive until the fan-out ends, and still gets that event.
std::vector<AnalyticsManager::Entry> AnalyticsManager::Snapshot() const {
    const std::lock_guard lock(servicesMutex_);
    return availableAnalyticsServices_;
}

// Matches the exact run-time type: asking for a base class does not find a back end of a derived
// class. Returns null when nothing matches.
std::shared_ptr<General::Abstraction::IAnalyticsService>
AnalyticsManager::Find(const Runtime::TypeInfo& serviceType) const {
    const std::lock_guard lock(servicesMutex_);
    for (const Entry& entry : availableAnalyticsServices_) {
        if (entry.first == &serviceType) {
            return entry.second;
        }
    }
    return nullptr;
}

std::shared_ptr<General::Abstraction::IEventsSamplingService> AnalyticsManager::EventsSamplingService() {
    {
        const std::lock_guard lock(samplingMutex_);
        if (eventsSamplingService_ != nullptr) {
            return eventsSamplingService_;
        }
    }
    // Looked up with the lock released, as in Instance(). A null result leaves the field empty, so
    // the next event tries again; once found, the filter is kept for the hub's lifetime.
    std::shared_ptr<General::Abstraction::IEventsSamplingService> found = General::Services::EventsSamplingService();
    const std::lock_guard lock(samplingMutex_);
    if (eventsSamplingService_ == nullptr) {
        eventsSamplingService_ = std::move(found);
    }
    return eventsSamplingService_;
}

bool AnalyticsManager::IsEventSendingAvailable(const std::string& eventName) {
    const std::shared_ptr<General::Abstraction::IEventsSamplingService> filter = EventsSamplingService();
    if (filter == nullptr || !filter->IsBlockingEventsEnabled()) {
        return true;
    }
    // Fetched anew for each event, so a changed list applies from the next one. With "level_start"
    // listed, "level_start" is dropped but "Level_start" passes.
    const std::vector<std::string> blocked = filter->BlockedEventsList();
    return std::find(blocked.begin(), blocked.end(), eventName) == blocked.end();
}

void AnalyticsManager::SendEvent(const std::string& eventName,
                                 std::shared_ptr<const General::Abstraction::EventParameters> parameters) {
    if (!IsEventSendingAvailable(eventName)) {
        return;
    }
    // The map pointer is copied for each back end, not moved, because the following ones need it
    // too.
    for (const Entry& entry : Snapshot()) {
        entry.second->SendEvent(eventName, parameters);
    }
}

void AnalyticsManager::SendEvent(const Runtime::TypeInfo& serviceType, const std::string& eventName,
                                 std::shared_ptr<const General::Abstraction::EventParameters> parameters) {
    // Checked before the lookup, so a blocked event writes no error line even when its back end is
    // absent.
    if (!IsEventSendingAvailable(eventName)) {
        return;
    }
    const std::shared_ptr<General::Abstraction::IAnalyticsService> service = Find(serviceType);
    if (service == nullptr) {
        CustomDebug::LogError(Runtime::Format("Can't send event to service with type {0}. ", serviceType.Name()) +
                              "Service is not available");
        return;
    }
    service->SendEvent(eventName, std::move(parameters));
}

std::shared_ptr<General::Abstraction::IAnalyticsService>
AnalyticsManager::GetService(const Runtime::TypeInfo& serviceType) {
    // The result can be null after the error line is written, so callers must check it.
    std::shared_ptr<General::Abstraction::IAnalyticsService> service = Find(serviceType);
    if (service == nullptr) {
        CustomDebug::LogErrorFormat("Service with type {0} is empty", serviceType.Name());
    }
    return service;
}

} // namespace Modules::Analytics
