#pragma once
// Modules::General::EventDispatcher: a static facade over one event aggregator shared by the whole program (see
// EventAggregator.h for how publication works).
//
// Threads: any thread, as the aggregator.

#include "framework/ioc/EventAggregator.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"
#include "runtime/ioc/ISubscriptionToken.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Modules::General {

namespace Detail {
template <class D> inline constexpr bool IsDelegate = false;
template <class R, class... A> inline constexpr bool IsDelegate<Runtime::Delegate<R(A...)>> = true;
} // namespace Detail

class EventDispatcher {
public:
    // An action on events published as T.
    template <class T> using EventAction = Runtime::Delegate<void(std::shared_ptr<const T>)>;

    EventDispatcher() = delete;

    // Subscribes the action, wrapped in a function that calls it and returns a completed task. Every call makes a
    // new wrapper, so only the returned token removes the subscription, and subscribing one action twice calls it
    // twice. An empty action subscribes nothing and gives a null token.
    template <class T>
    static Foundation::Ioc::SubscriptionTokenPtr Subscribe(std::type_identity_t<EventAction<T>> action) {
        if (!action) {
            return nullptr;
        }
        return Aggregator().AddSubscriber<T>(
            Foundation::Ioc::AsyncEventHandler<T>([action = std::move(action)](std::shared_ptr<const T> evt) {
                action(std::move(evt));
                return Runtime::Task<void>::CompletedTask();
            }));
    }
    // Subscribes the function on the shared aggregator.
    template <class T>
    static Foundation::Ioc::SubscriptionTokenPtr
    Subscribe(std::type_identity_t<Foundation::Ioc::AsyncEventHandler<T>> function) {
        return Aggregator().AddSubscriber<T>(std::move(function));
    }
    // A lambda or other function object: a function when it returns a task, an action when it returns nothing.
    template <class T, class F>
    requires(!Detail::IsDelegate<std::remove_cvref_t<F>> &&
             std::invocable<std::decay_t<F>&, std::shared_ptr<const T>>) static Foundation::Ioc::SubscriptionTokenPtr
        Subscribe(F&& callable) {
        using Result = std::invoke_result_t<std::decay_t<F>&, std::shared_ptr<const T>>;
        static_assert(std::is_same_v<Result, Runtime::Task<void>> || std::is_void_v<Result>,
                      "an event subscriber returns Runtime::Task<void> or nothing");
        if constexpr (std::is_void_v<Result>) {
            return Subscribe<T>(EventAction<T>(std::forward<F>(callable)));
        } else {
            return Subscribe<T>(Foundation::Ioc::AsyncEventHandler<T>(std::forward<F>(callable)));
        }
    }

    static void Unsubscribe(const Foundation::Ioc::SubscriptionTokenPtr& token);

    // Publishes the event as T; the combined task is not awaited, so errors inside the subscribers' tasks are
    // not seen here (an error thrown before a subscriber returns its task does reach the caller).
    template <class T> static void Dispatch(std::type_identity_t<std::shared_ptr<const T>> evt) {
        static_cast<void>(Aggregator().PublishEventAsync<T>(std::move(evt)));
    }

    // Removes every subscription of the shared aggregator, so that each test starts with none.
    static void ResetForTests();

private:
    // Created on first use and alive until the program ends.
    static Foundation::Ioc::EventAggregator& Aggregator();
};

} // namespace Modules::General
