#pragma once
// GameEvent<Args...>: one event of the game event hub.
//
// It keeps the rules of Runtime::Event: handlers run at once, in subscription order, over the list as it stood
// when the raise began (a handler added during a raise first runs at the next one; one removed during a raise
// still runs in it); a handler is identified by its delegate, so subscribing twice runs twice and Remove drops the
// most recent equal subscription; nothing catches a handler's error: it ends the raise and reaches the raiser.
//
// One rule is added for scene components. A component subscribes with its owner (Add(handler, owner)); when an
// earlier handler of the same raise has destroyed that owner, the handler is skipped instead of being called on a
// dead object. A deferred Destroy leaves the object alive until the end of the frame, so its handlers still run;
// DestroyImmediate, and the end of the frame, make it dead. Services subscribe without an owner and always run.
//
// Subscribing publishes a new list and never changes the one a raise holds, so a raise keeps its snapshot.
//
// Thread: the main thread only.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/Delegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindle::Services::Events {

template <class... Args> class GameEvent {
public:
    using Handler = Runtime::Delegate<void(Args...)>;

    explicit GameEvent(std::string_view name) : name_(name) {}
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    // The event's name, as its listeners' handlers are named after it.
    std::string_view Name() const noexcept { return name_; }

    // Appends a handler that runs on every raise until it is removed.
    void Add(Handler handler) { AddEntry(std::move(handler), std::nullopt); }
    // Appends a handler that is skipped once `owner` is destroyed (a scene component passes itself).
    void Add(Handler handler, Engine::Ref<Engine::Object> owner) { AddEntry(std::move(handler), owner); }
    GameEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    // Drops the most recent subscription of an equal handler; false when there is none.
    bool Remove(const Handler& handler) {
        if (handlers_ == nullptr || handler.IsEmpty()) {
            return false;
        }
        for (std::size_t i = handlers_->size(); i > 0; --i) {
            if ((*handlers_)[i - 1].handler == handler) {
                auto changed = std::make_shared<std::vector<Entry>>(*handlers_);
                changed->erase(changed->begin() + static_cast<std::ptrdiff_t>(i - 1));
                handlers_ = std::move(changed);
                return true;
            }
        }
        return false;
    }
    GameEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Calls the handlers subscribed now, in order (see the header for the skipped ones).
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> handlers = handlers_;
        if (handlers == nullptr) {
            return;
        }
        for (const Entry& entry : *handlers) {
            if (entry.owner && !*entry.owner) {
                continue;
            }
            entry.handler(args...);
        }
    }

    std::size_t Count() const noexcept { return handlers_ == nullptr ? 0 : handlers_->size(); }

private:
    struct Entry {
        Handler handler;
        std::optional<Engine::Ref<Engine::Object>> owner;
    };

    void AddEntry(Handler handler, std::optional<Engine::Ref<Engine::Object>> owner) {
        if (handler.IsEmpty()) {
            return;
        }
        auto changed = handlers_ == nullptr ? std::make_shared<std::vector<Entry>>()
                                            : std::make_shared<std::vector<Entry>>(*handlers_);
        changed->push_back(Entry{std::move(handler), owner});
        handlers_ = std::move(changed);
    }

    std::string_view name_;
    std::shared_ptr<const std::vector<Entry>> handlers_;
};

} // namespace Brindle::Services::Events
