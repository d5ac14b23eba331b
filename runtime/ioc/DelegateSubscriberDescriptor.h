#pragma once
// DelegateSubscriberDescriptor<TEvent>: the subscription of a function of TEvent returning a task, for events
// published as exactly TEvent. Functions compare as delegates do: the same member function on the same target,
// the same free function, or copies of one delegate made from a lambda.

#include "runtime/Delegate.h"
#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/ISingleEventSubscriberDescriptor.h"
#include "runtime/ioc/SubscriberHash.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace IocCore {

// A function subscriber of events published as T.
template <class T> using AsyncEventHandler = Runtime::Delegate<Runtime::Task<void>(std::shared_ptr<const T>)>;

template <class TEvent> class DelegateSubscriberDescriptor final : public ISingleEventSubscriberDescriptor<TEvent> {
public:
    // Throws ArgumentNullError("subscriber") for an empty delegate.
    explicit DelegateSubscriberDescriptor(AsyncEventHandler<TEvent> subscriber) : subscriber_(std::move(subscriber)) {
        if (!subscriber_) {
            throw Runtime::ArgumentNullError("subscriber");
        }
    }

    const AsyncEventHandler<TEvent>& Subscriber() const noexcept { return subscriber_; }

    bool HandlesEventType(const EventTypeKey& type) const override { return type.type == &Runtime::TypeOf<TEvent>(); }

    Runtime::Task<void> PublishEventAsync(std::shared_ptr<const TEvent> evt) override {
        return subscriber_(std::move(evt));
    }

    bool Equals(const ISubscriberDescriptor& other) const override {
        const auto* function = dynamic_cast<const DelegateSubscriberDescriptor*>(&other);
        return function != nullptr && function->subscriber_ == subscriber_;
    }

    std::int32_t GetHashCode() const override { return Detail::FoldHash(subscriber_.HashCode()); }

private:
    AsyncEventHandler<TEvent> subscriber_;
};

} // namespace IocCore
