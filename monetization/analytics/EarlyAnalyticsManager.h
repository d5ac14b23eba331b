#pragma once
// EarlyAnalyticsManager: what AnalyticsManager::Instance() answers before the hub has registered. It keeps the
// events sent to it, in order, and hands them to the hub when the hub registers (HandOver); from then on it
// forwards every event to the hub at once, so a sender that kept this object still reaches the hub.
//
// Why: a lookup before registration must not fix an empty hub for the whole process, which would lose every
// later event without a word. Kept events are bounded (MaxKeptEvents): past the bound the oldest stay and the
// newer ones are dropped, with one warning, so a process whose hub never registers does not grow without end.
//
// It has no back ends of its own: Initialize is refused (InvalidOperationError), GetService answers none, and
// OnInitialized never comes from it (subscriptions are ignored).
//
// Thread: any thread. One lock guards the kept events and the target; events are handed to the target outside
// it, and HandOver delivers the kept events before it lets later ones through, so the order holds (an event
// sent from inside the hand-over, by a back end on the handing thread, goes straight to the hub).

#include "framework/runtime/abstraction/IAnalyticsManager.h"
#include "runtime/TypeInfo.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Modules::Analytics {

class EarlyAnalyticsManager final : public General::Abstraction::IAnalyticsManager {
public:
    BRINDLE_OBJECT(EarlyAnalyticsManager)

    static constexpr std::size_t MaxKeptEvents = 10000;

    using General::Abstraction::IAnalyticsManager::GetService;
    using General::Abstraction::IAnalyticsManager::SendEvent;

    // The process-wide one.
    static std::shared_ptr<EarlyAnalyticsManager> Shared();
    // For tests: a new process-wide one.
    static void ResetForTests();

    void SendEvent(const std::string& eventName,
                   std::shared_ptr<const General::Abstraction::EventParameters> parameters) override;
    void SendEvent(const Runtime::TypeInfo& serviceType, const std::string& eventName,
                   std::shared_ptr<const General::Abstraction::EventParameters> parameters) override;
    void Initialize(std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>> analyticsServices) override;
    std::shared_ptr<General::Abstraction::IAnalyticsService> GetService(const Runtime::TypeInfo& serviceType) override;
    void AddOnInitialized(InitializedHandler handler) override;
    void RemoveOnInitialized(const InitializedHandler& handler) override;

    // Hands the kept events to `target` in order, then forwards every later one to it. A second call does
    // nothing.
    void HandOver(const std::shared_ptr<General::Abstraction::IAnalyticsManager>& target);
    // The number of events kept now.
    std::size_t KeptEvents() const;

private:
    struct Kept {
        const Runtime::TypeInfo* serviceType = nullptr; // none: to every back end
        std::string eventName;
        std::shared_ptr<const General::Abstraction::EventParameters> parameters;
    };

    void Send(Kept event);
    static void Deliver(General::Abstraction::IAnalyticsManager& target, const Kept& event);

    mutable std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<Kept> kept_;
    std::shared_ptr<General::Abstraction::IAnalyticsManager> target_;
    bool handingOver_ = false;
    std::thread::id handOverThread_;
    std::shared_ptr<General::Abstraction::IAnalyticsManager> handOverTarget_;
    bool warnedFull_ = false;
};
BRINDLE_TYPE(EarlyAnalyticsManager, "Modules.Analytics", "EarlyAnalyticsManager",
             Bases<General::Abstraction::IAnalyticsManager>);

} // namespace Modules::Analytics
