#pragma once
// UiEvent<Args...>: the listener list of a UI control's event (a button's onClick, a slider's onValueChanged).
//
// Listeners are Runtime::Delegates, so a listener added as (object, member) is removed by an equal delegate;
// AddListener twice runs it twice, RemoveListener drops the most recent equal one, RemoveAllListeners drops
// all. Invoke runs over the list as it stood when the raise began. A control raising its event calls into game
// code: each listener runs inside the engine's guard with the control as context, so one failing listener is
// logged and the others still run.
//
// Thread: the main thread only.

#include "engine/core/Guard.h"
#include "runtime/Delegate.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Object;

template <typename... Args> class UiEvent {
public:
    using Listener = Runtime::Delegate<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    void AddListener(Listener listener) {
        if (!listener.IsEmpty()) {
            Writable().push_back(std::move(listener));
        }
    }
    // Drops the most recently added listener equal to `listener`; whether one was dropped.
    bool RemoveListener(const Listener& listener) {
        if (listeners_ == nullptr) {
            return false;
        }
        for (std::size_t index = listeners_->size(); index > 0; --index) {
            if ((*listeners_)[index - 1] == listener) {
                auto& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index - 1));
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() noexcept { listeners_.reset(); }
    std::size_t listenerCount() const noexcept { return listeners_ == nullptr ? 0 : listeners_->size(); }

    // Runs every listener, each inside the guard with `context` (the control) as its context.
    void Invoke(const Object* context, Args... args) const {
        const std::shared_ptr<const std::vector<Listener>> listeners = listeners_;
        if (listeners == nullptr) {
            return;
        }
        for (const Listener& listener : *listeners) {
            Guard::Call(context, [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener>& Writable() {
        if (listeners_ == nullptr) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

} // namespace Engine
