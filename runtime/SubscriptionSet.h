#pragma once
// SubscriptionSet: the subscriptions one owner holds, released together.
//
// A component subscribes through its set in OnEnable and calls Clear() in OnDisable; the destructor
// clears too, so a subscription cannot outlive its owner. Each entry remembers the event (by address) and
// the delegate it added, and Clear() removes them in the reverse order of adding, each with the event's own
// Remove (so it drops the most recent equal handler, which is the one this set added unless the same
// delegate was added to the same event elsewhere later).
//
// Lifetime contract: the set does not own its events. Every event a set has subscribed to must outlive
// the set, or the set must be cleared before the event is destroyed. The game keeps to this naturally:
// its events live in services and static objects that outlive the components subscribing to them.
//
// Works with every event source that has a Handler type, Add(Handler) and Remove(const Handler&): Event,
// ConcurrentEvent and classes that expose events the same way.
//
// Thread safety: a set belongs to one thread (its owner's). Its entries may be subscriptions to
// ConcurrentEvents, whose own operations are safe from any thread.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Runtime {

template <typename E>
concept EventSource = requires(E& event, const typename E::Handler& handler) {
    event.Add(handler);
    event.Remove(handler);
};

class SubscriptionSet {
public:
    SubscriptionSet() = default;
    ~SubscriptionSet() { Clear(); }

    SubscriptionSet(const SubscriptionSet&) = delete;
    SubscriptionSet& operator=(const SubscriptionSet&) = delete;
    // The moved-to set takes over the subscriptions; the moved-from set is left empty.
    SubscriptionSet(SubscriptionSet&& other) noexcept : unsubscribes_(std::exchange(other.unsubscribes_, {})) {}
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept {
        if (this != &other) {
            Clear();
            unsubscribes_ = std::exchange(other.unsubscribes_, {});
        }
        return *this;
    }

    // Adds `handler` to `event` and remembers it for Clear(). Further arguments go with the handler to the
    // event's own Add (a game event takes the owner whose destruction makes a raise skip the handler). An
    // empty handler is neither added nor remembered.
    template <EventSource E, class... AddArgs>
    requires requires(E& event, typename E::Handler handler, AddArgs&&... args) {
        event.Add(std::move(handler), std::forward<AddArgs>(args)...);
    }
    void Add(E& event, typename E::Handler handler, AddArgs&&... args) {
        if (handler.IsEmpty()) {
            return;
        }
        // Everything that can fail happens before the event changes, so a failure leaves no subscription
        // that the set does not know of.
        std::function<void()> unsubscribe = [source = &event, handler]() { source->Remove(handler); };
        unsubscribes_.reserve(unsubscribes_.size() + 1);
        event.Add(std::move(handler), std::forward<AddArgs>(args)...);
        unsubscribes_.push_back(std::move(unsubscribe));
    }

    // Removes every remembered subscription, the most recent first, and forgets them.
    void Clear() {
        // Taken out first, so that a handler's destruction that reaches this set again finds it empty.
        std::vector<std::function<void()>> unsubscribes = std::exchange(unsubscribes_, {});
        for (auto it = unsubscribes.rbegin(); it != unsubscribes.rend(); ++it) {
            (*it)();
        }
    }

    std::size_t Count() const noexcept { return unsubscribes_.size(); }
    bool IsEmpty() const noexcept { return unsubscribes_.empty(); }

private:
    std::vector<std::function<void()>> unsubscribes_;
};

} // namespace Runtime
