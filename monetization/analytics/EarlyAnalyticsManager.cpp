/*
 * Holds analytics events until a real manager is known, then passes them on. Both SendEvent
 * overloads pack their arguments into a Kept and call Send, which keeps the event, waits, or
 * forwards it, depending on the state guarded by mutex_. HandOver moves that state one way, from
 * keeping through handing over to forwarding, and wakes the waiting senders at the end. Deliver
 * unpacks a Kept into the matching overload of the target, for kept and direct events alike.
 */
#include "monetization/analytics/EarlyAnalyticsManager.h"

#include "framework/runtime/CustomDebug.h"
#include "runtime/Errors.h"

#include <utility>

namespace Modules::Analytics {

namespace {
std::mutex sharedMutex;
std::shared_ptr<EarlyAnalyticsManager> shared;
} // namespace

std::shared_ptr<EarlyAnalyticsManager> EarlyAnalyticsManager::Shared() {
    const std::lock_guard lock(sharedMutex);
    if (shared == nullptr) {
        shared = std::make_shared<EarlyAnalyticsManager>();
    }
    return shared;
}

void EarlyAnalyticsManager::ResetForTests() {
    const std::lock_guard lock(sharedMutex);
    // Drops only this reference: a sender that holds the old object goes on using it, with its own
    // kept events and target.
    shared = nullptr;
}

void EarlyAnalyticsManager::SendEvent(const std::string& eventName,
                                      std::shared_ptr<const General::Abstraction::EventParameters> parameters) {
    Send(Kept{nullptr, eventName, std::move(parameters)});
}

void EarlyAnalyticsManager::SendEvent(const Runtime::TypeInfo& serviceType, const std::string& eventName,
                                      std::shared_ptr<const General::Abstraction::EventParameters> parameters) {
    // Only the address is stored, so the TypeInfo must outlive the event, which may be kept for a
    // long time.
    Send(Kept{&serviceType, eventName, std::move(parameters)});
}

void EarlyAnalyticsManager::Send(Kept event) {
    // A shared pointer, so the target stays alive during the delivery below, which runs without
    // the lock.
    std::shared_ptr<General::Abstraction::IAnalyticsManager> target;
    {
        std::unique_lock lock(mutex_);
        if (handingOver_ && handOverThread_ == std::this_thread::get_id()) {
            // Sent from inside the hand-over (by a back end): waiting would wait for itself.
            target = handOverTarget_;
        }
        // While the kept events are being handed over, a later one waits, so it cannot overtake them.
        handedOver_.wait(lock, [this, &target] { return target != nullptr || !handingOver_; });
        // Both are null only before any hand-over. Afterwards target_ stays set, so kept_ is never
        // filled again.
        if (target == nullptr && target_ == nullptr) {
            // With 10000 events kept, the next one is dropped with the warning and those after it
            // are dropped silently.
            if (kept_.size() < MaxKeptEvents) {
                kept_.push_back(std::move(event));
            } else if (!warnedFull_) {
                warnedFull_ = true;
                CustomDebug::LogWarningFormat("Analytics events sent before the analytics manager registered exceed "
                                              "{0}; later ones are dropped until it registers",
                                              MaxKeptEvents);
            }
            return;
        }
        if (target == nullptr) {
            target = target_;
        }
    }
    // The lock is released by now, so a back end may send another event from inside this call. An
    // exception from the target reaches the sender here, unlike in HandOver.
    Deliver(*target, event);
}

void EarlyAnalyticsManager::Deliver(General::Abstraction::IAnalyticsManager& target, const Kept& event) {
    if (event.serviceType == nullptr) {
        target.SendEvent(event.eventName, event.parameters);
    } else {
        target.SendEvent(*event.serviceType, event.eventName, event.parameters);
    }
}

void EarlyAnalyticsManager::HandOver(const std::shared_ptr<General::Abstraction::IAnalyticsManager>& target) {
    if (target == nullptr) {
        throw Runtime::ArgumentNullError("target");
    }
    std::deque<Kept> events;
    {
        const std::lock_guard lock(mutex_);
        // The first target wins: a later call is ignored even with another target, and it returns
        // without waiting for a hand-over in progress.
        if (target_ != nullptr || handingOver_) {
            return;
        }
        // The flag and the swap share one locked step, so a concurrent event is either in the
        // swapped queue or waits in Send; none can land in kept_ unseen.
        handingOver_ = true;
        handOverThread_ = std::this_thread::get_id();
        handOverTarget_ = target;
        events.swap(kept_);
    }
    // A failing back end must not keep the later events waiting for ever: the flag is cleared whatever happens.
    struct Release {
        EarlyAnalyticsManager& self;
        const std::shared_ptr<General::Abstraction::IAnalyticsManager>& target;
        ~Release() {
            {
                const std::lock_guard lock(self.mutex_);
                // Set under the same lock that clears the flag: a woken sender that saw the flag
                // cleared but no target would keep its event in a queue that is not handed over
                // again.
                self.target_ = target;
                self.handingOver_ = false;
                self.handOverTarget_ = nullptr;
            }
            self.handedOver_.notify_all();
        }
    } release{*this, target};
    for (const Kept& event : events) {
        try {
            Deliver(*target, event);
        } catch (const std::exception& error) {
            // The sender of a kept event is long gone; its failure is logged and the next one goes on.
            CustomDebug::LogError(error);
        }
    }
}

std::size_t EarlyAnalyticsManager::KeptEvents() const {
    const std::lock_guard lock(mutex_);
    // Drops to 0 as soon as HandOver takes the queue, before those events are delivered.
    return kept_.size();
}

void EarlyAnalyticsManager::Initialize(
    std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>> /*analyticsServices*/) {
    throw Runtime::InvalidOperationError(
        "The analytics manager has not registered yet; its back ends are started by the start-up queue.");
}

std::shared_ptr<General::Abstraction::IAnalyticsService>
EarlyAnalyticsManager::GetService(const Runtime::TypeInfo& /*serviceType*/) {
    // Callers must be ready for null as long as they hold this object, even after the hand-over,
    // because service lookups are not forwarded.
    return nullptr;
}

void EarlyAnalyticsManager::AddOnInitialized(InitializedHandler /*handler*/) {}

void EarlyAnalyticsManager::RemoveOnInitialized(const InitializedHandler& /*handler*/) {}

} // namespace Modules::Analytics
