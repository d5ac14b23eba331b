#pragma once
// SimpleSubscriberDescriptor<TEvent>: the subscription of an IEventSubscriber<TEvent>, for events published as
// exactly TEvent.

#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/IEventSubscriber.h"
#include "runtime/ioc/ISingleEventSubscriberDescriptor.h"
#include "runtime/ioc/SubscriberHash.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace IocCore {

template <class TEvent> class SimpleSubscriberDescriptor final : public ISingleEventSubscriberDescriptor<TEvent> {
public:
    // Throws ArgumentNullError("subscriber") for a null subscriber.
    explicit SimpleSubscriberDescriptor(std::shared_ptr<IEventSubscriber<TEvent>> subscriber)
        : subscriber_(std::move(subscriber)) {
        if (!subscriber_) {
            throw Runtime::ArgumentNullError("subscriber");
        }
    }

    const std::shared_ptr<IEventSubscriber<TEvent>>& Subscriber() const noexcept { return subscriber_; }

    bool HandlesEventType(const EventTypeKey& type) const override { return type.type == &Runtime::TypeOf<TEvent>(); }

    Runtime::Task<void> PublishEventAsync(std::shared_ptr<const TEvent> evt) override {
        return subscriber_->OnHandleEventAsync(std::move(evt));
    }

    // Equal to a simple descriptor of the same event type holding the same subscriber object.
    bool Equals(const ISubscriberDescriptor& other) const override {
        const auto* simple = dynamic_cast<const SimpleSubscriberDescriptor*>(&other);
        return simple != nullptr && simple->subscriber_ == subscriber_;
    }

    std::int32_t GetHashCode() const override {
        return Detail::CombineSimpleHash(Detail::HashOfAddress(subscriber_.get()),
                                         Detail::HashOfAddress(&Runtime::TypeOf<TEvent>()));
    }

private:
    std::shared_ptr<IEventSubscriber<TEvent>> subscriber_;
};

} // namespace IocCore
