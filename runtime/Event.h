#pragma once
// Event<Args...>: a multicast event of main-thread code, with the semantics game code relies on.
//
//   - Handlers run in subscription order. Subscribing the same (equal) delegate twice makes it run twice.
//   - Remove drops the most recently added handler equal to the given delegate, and does nothing when none
//     is equal. Adding or removing an empty delegate does nothing.
//   - A raise runs over the handler list as it stood when the raise began: handlers added during a raise
//     first run at the next raise, and a handler removed during a raise still runs in that raise.
//   - A handler's exception is not caught: it leaves the raise, so the handlers after it do not run.
//   - Clear() drops every handler; tests use it to reset static events between cases.
//
// Thread safety: none. An Event belongs to one thread (the main thread); ConcurrentEvent is the form that
// may be used from several. An Event is neither copyable nor movable, so that subscriptions remembered by
// address (SubscriptionSet) stay valid.

#include "runtime/Delegate.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Runtime {

namespace Detail {

// The handler lists of both event kinds are immutable once published: a raise holds the list it started
// with, and a change publishes a new list. These build the changed copies.
template <typename Handler> using HandlerList = std::vector<Handler>;

// Returns the position of the last handler equal to `handler`, or list.size() when there is none.
template <typename Handler> std::size_t FindLastEqual(const HandlerList<Handler>& list, const Handler& handler) {
    for (std::size_t i = list.size(); i > 0; --i) {
        if (list[i - 1] == handler) {
            return i - 1;
        }
    }
    return list.size();
}

} // namespace Detail

template <typename... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends `handler` to the list.
    void Add(Handler handler) {
        if (handler.IsEmpty()) {
            return;
        }
        Writable().push_back(std::move(handler));
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    // Drops the most recently added handler equal to `handler`; returns whether one was dropped.
    bool Remove(const Handler& handler) {
        if (handlers_ == nullptr || handler.IsEmpty()) {
            return false;
        }
        const std::size_t at = Detail::FindLastEqual(*handlers_, handler);
        if (at == handlers_->size()) {
            return false;
        }
        auto& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Runs every handler of the list as it is now, in order, with `args`.
    void Invoke(Args... args) const {
        // Holding the list keeps it alive and unchanged however the handlers change the event.
        const std::shared_ptr<const Detail::HandlerList<Handler>> handlers = handlers_;
        if (handlers == nullptr) {
            return;
        }
        for (const Handler& handler : *handlers) {
            handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() noexcept { handlers_.reset(); }
    std::size_t Count() const noexcept { return handlers_ == nullptr ? 0 : handlers_->size(); }
    bool IsEmpty() const noexcept { return Count() == 0; }

private:
    // The list to change: the current one when nobody else holds it (no raise is running), else a copy
    // that replaces it, leaving the running raise its own.
    Detail::HandlerList<Handler>& Writable() {
        if (handlers_ == nullptr) {
            handlers_ = std::make_shared<Detail::HandlerList<Handler>>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<Detail::HandlerList<Handler>>(*handlers_);
        }
        return *handlers_;
    }

    // Never shared with another thread, so the unshared test in Writable is exact.
    std::shared_ptr<Detail::HandlerList<Handler>> handlers_;
};

} // namespace Runtime
