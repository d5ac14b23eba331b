#pragma once
// AnalyticsManager: the analytics hub (see Analytics.h). The start-up queue registers it second (Order 1).
//
// Register: looks up IAnalyticsManagerSettings in the given container; without it the error callback gets
// Failed and nothing else happens. Otherwise the hub starts the settings' back ends (ServicesInitializer) and,
// when their combined status comes, binds itself in the container as IAnalyticsManager (singleton, whatever the
// status), hands it the events sent through Instance() before (EarlyAnalyticsManager), and calls the error
// callback with Warning when the status is Failed (the queue goes on), else the completion callback. After the
// combined status (but not for an empty list of back ends, which reports None at once) the session and
// retention tracker starts (CommonGameAnalyticsTracker::Initialize), whatever the status.
//
// The back-end map holds the back ends that reported Success and have not reported otherwise since, at most one
// per run-time type (the first keeps its place), in the order they became available.
//
// SendEvent: dropped when the sampling filter (IEventsSamplingService, looked up in the locator until found)
// blocks the name; otherwise handed to every back end, the same parameter map object to each. A back end's
// failure ends the fan-out for that event and reaches the sender. SendEvent(type, ...): the same sampling, then
// the back end of exactly that type only; without it the error line "Can't send event to service with type
// {0}. Service is not available" is written. GetService(type): the back end or none, with "Service with type
// {0} is empty" when there is none.
//
// Thread: Register and Initialize on the main thread; back ends report on any thread, which changes the map on
// that thread; SendEvent from any thread. One lock guards the map: changes take it, the fan-out copies the
// back ends under it and sends outside it. Instance() and the filter are guarded by their own small locks.

#include "framework/ioc/Ioc.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/ServicesInitializer.h"
#include "framework/runtime/abstraction/IAnalyticsManager.h"
#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "framework/runtime/abstraction/IEventsSamplingService.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Analytics {

class AnalyticsManager final : public General::ServicesInitialization::ServicesInitializer,
                               public virtual General::Abstraction::IAnalyticsManager,
                               public General::InitializationQueue::IRegisterable {
public:
    BRINDLE_OBJECT(AnalyticsManager)

    using General::Abstraction::IAnalyticsManager::GetService;
    using General::Abstraction::IAnalyticsManager::SendEvent;
    using InitializationStatus = General::InitializationQueue::InitializationStatus;

    AnalyticsManager() = default;

    // The registered hub (cached once found in the service locator); before that the process-wide
    // EarlyAnalyticsManager, which keeps events for the hub. Never none.
    static std::shared_ptr<General::Abstraction::IAnalyticsManager> Instance();
    // For tests: forgets the cached hub and the early hub.
    static void ResetForTests();

    int Order() const override { return 1; }
    int ServiceId() const override { return 1; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    void Initialize(std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>> analyticsServices) override;
    std::shared_ptr<General::Abstraction::IAnalyticsService> GetService(const Runtime::TypeInfo& serviceType) override;
    void AddOnInitialized(InitializedHandler handler) override;
    void RemoveOnInitialized(const InitializedHandler& handler) override;
    void SendEvent(const std::string& eventName,
                   std::shared_ptr<const General::Abstraction::EventParameters> parameters) override;
    void SendEvent(const Runtime::TypeInfo& serviceType, const std::string& eventName,
                   std::shared_ptr<const General::Abstraction::EventParameters> parameters) override;

    // The sampling decision: false only when the filter blocks events and lists this name (exact match).
    bool IsEventSendingAvailable(const std::string& eventName);
    // The sampling filter, looked up in the service locator while it is still none.
    std::shared_ptr<General::Abstraction::IEventsSamplingService> EventsSamplingService();

protected:
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServices_OnCollectionChanged(
        const ServiceList& sender,
        const General::ServicesInitialization::NotifyCollectionChangedEventArgs& change) override;

private:
    using Entry = std::pair<const Runtime::TypeInfo*, std::shared_ptr<General::Abstraction::IAnalyticsService>>;

    std::vector<Entry> Snapshot() const;
    std::shared_ptr<General::Abstraction::IAnalyticsService> Find(const Runtime::TypeInfo& serviceType) const;

    mutable std::mutex servicesMutex_;
    std::vector<Entry> availableAnalyticsServices_;
    std::mutex samplingMutex_;
    std::shared_ptr<General::Abstraction::IEventsSamplingService> eventsSamplingService_;
};
BRINDLE_TYPE(AnalyticsManager, "Modules.Analytics", "AnalyticsManager",
             Bases<General::ServicesInitialization::ServicesInitializer, General::Abstraction::IAnalyticsManager,
                   General::InitializationQueue::IRegisterable>);

} // namespace Modules::Analytics
