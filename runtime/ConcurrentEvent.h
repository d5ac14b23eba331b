#pragma once
// ConcurrentEvent<Args...>: Event's semantics (see Event.h) for events that are subscribed to and raised
// from several threads, such as the reports a platform plug-in delivers on its own threads.
//
// The handler list is replaced as a whole under a small mutex on every change, and a raise takes the list
// under that mutex and runs it without holding it. So handlers may subscribe, unsubscribe or raise the
// same event from inside a handler, and a slow handler never blocks subscribers. A raise on one thread
// sees every change that completed before it took the list; a handler removed on another thread may still
// run once in a raise that had already taken the list.
//
// Thread safety: every operation may be called from any thread at any time.

#include "runtime/Event.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace Runtime {

template <typename... Args> class ConcurrentEvent {
public:
    using Handler = Delegate<void(Args...)>;

    ConcurrentEvent() = default;
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    // Appends `handler` to the list.
    void Add(Handler handler) {
        if (handler.IsEmpty()) {
            return;
        }
        std::shared_ptr<const List> old; // Released after the unlock, like every replaced list.
        const std::lock_guard lock(mutex_);
        auto next = handlers_ == nullptr ? std::make_shared<List>() : std::make_shared<List>(*handlers_);
        next->push_back(std::move(handler));
        old = std::exchange(handlers_, std::move(next));
    }
    ConcurrentEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    // Drops the most recently added handler equal to `handler`; returns whether one was dropped.
    bool Remove(const Handler& handler) {
        if (handler.IsEmpty()) {
            return false;
        }
        std::shared_ptr<const List> old;
        const std::lock_guard lock(mutex_);
        if (handlers_ == nullptr) {
            return false;
        }
        const std::size_t at = Detail::FindLastEqual(*handlers_, handler);
        if (at == handlers_->size()) {
            return false;
        }
        auto next = std::make_shared<List>(*handlers_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(at));
        old = std::exchange(handlers_, std::move(next));
        return true;
    }
    ConcurrentEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Runs every handler of the list as it is now, in order, with `args`, without holding the lock.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> handlers = Snapshot();
        if (handlers == nullptr) {
            return;
        }
        for (const Handler& handler : *handlers) {
            handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() {
        std::shared_ptr<const List> old;
        const std::lock_guard lock(mutex_);
        old = std::exchange(handlers_, nullptr);
    }
    std::size_t Count() const {
        const std::lock_guard lock(mutex_);
        return handlers_ == nullptr ? 0 : handlers_->size();
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    using List = Detail::HandlerList<Handler>;

    std::shared_ptr<const List> Snapshot() const {
        const std::lock_guard lock(mutex_);
        return handlers_;
    }

    mutable std::mutex mutex_;
    // Published lists are never changed again; readers may hold them after the lock is released. A replaced
    // list is released after the unlock, because the last copies of its handlers may die with it and their
    // function objects' destructors may touch this event.
    std::shared_ptr<const List> handlers_;
};

} // namespace Runtime
