#pragma once
// IEventSubscriber<T>: a handler of events published as T. Implement it once per event type:
//
//   class ScoreBoard : public Runtime::Object, public IEventSubscriber<LevelFinished> {
//   public:
//       BRINDLE_OBJECT(ScoreBoard)
//       Runtime::Task<void> OnHandleEventAsync(std::shared_ptr<const LevelFinished> evt) override;
//   };
//
// Subscribed as an IEventSubscriber<T> it receives events published as exactly T. Subscribed as a plain object
// (AddSubscriber(object)), it receives every event type it implements the interface for and, with a
// contravariant aggregator, also events whose type has T as a base class or interface (both types deriving
// from Runtime::Object and registered with their bases; see EventAggregator.h).

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/EventSubscriberInterfaces.h"
#include "runtime/ioc/PublishedEvent.h"

#include <fmt/format.h>

#include <memory>
#include <type_traits>

namespace IocCore {

template <class T> class IEventSubscriber : public virtual EventSubscriberInterfaces {
public:
    using EventType = T;

    // Handles one event (never null when it comes from an aggregator); returns the task of the work it started,
    // or an empty task when there is nothing to wait for.
    virtual Runtime::Task<void> OnHandleEventAsync(std::shared_ptr<const T> evt) = 0;

protected:
    IEventSubscriber() { Enter(); }
    IEventSubscriber(const IEventSubscriber& other) : EventSubscriberInterfaces(other) { Enter(); }
    IEventSubscriber& operator=(const IEventSubscriber& /*other*/) { return *this; }
    ~IEventSubscriber() override = default;

private:
    void Enter() {
        AddInterface({&Runtime::TypeOf<T>, std::is_base_of_v<Runtime::Object, T>, &Deliver, static_cast<void*>(this)});
    }

    static Runtime::Task<void> Deliver(void* subscriber, const PublishedEvent& evt) {
        auto& self = *static_cast<IEventSubscriber*>(subscriber);
        if (evt.type.type == &Runtime::TypeOf<T>() || evt.value == nullptr) {
            return self.OnHandleEventAsync(evt.template ValueAs<T>());
        }
        if constexpr (std::is_base_of_v<Runtime::Object, T>) {
            if (auto converted = std::dynamic_pointer_cast<const T>(evt.object)) {
                return self.OnHandleEventAsync(std::move(converted));
            }
        }
        // Unreachable through the descriptors, which only deliver what they matched: type registrations name
        // real C++ bases, so a matched event always converts.
        throw Runtime::InvalidCastError(fmt::format("An event of type '{0}' cannot be passed as '{1}'.",
                                                    evt.type.type->FullName(), Runtime::TypeOf<T>().FullName()));
    }
};

} // namespace IocCore
