#pragma once
// ComplexSubscriberDescriptor: the subscription of a plain object, for every event type it implements
// IEventSubscriber<T> for (see IEventSubscriber.h and SubscriberMatching.h).

#include "framework/ioc/EventSubscriberInterfaces.h"
#include "framework/ioc/EventTypeKey.h"
#include "framework/ioc/IMultiEventsSubscriberDescriptor.h"
#include "framework/ioc/PublishedEvent.h"
#include "framework/ioc/SubscriberMatching.h"
#include "runtime/Object.h"
#include "runtime/Task.h"

#include <cstdint>
#include <memory>

namespace Foundation::Ioc {

class ComplexSubscriberDescriptor final : public IMultiEventsSubscriberDescriptor {
public:
    // Throws ArgumentNullError("subscriber") for a null subscriber.
    explicit ComplexSubscriberDescriptor(std::shared_ptr<Runtime::Object> subscriber,
                                         SubscriberMatching matching = SubscriberMatching::Contravariant);

    const std::shared_ptr<Runtime::Object>& Subscriber() const noexcept { return subscriber_; }
    SubscriberMatching Matching() const noexcept { return matching_; }

    bool HandlesEventType(const EventTypeKey& type) const override;

    // Passes the event to the object's interface for its type: the interface for exactly that type when the
    // object has one, otherwise the first matching one in the order the class lists them. When none matches it
    // writes a warning to the engine log and gives an empty task.
    Runtime::Task<void> PublishEvent(const PublishedEvent& evt) override;

    // Equal to a complex descriptor of the same object, whatever the matching.
    bool Equals(const ISubscriberDescriptor& other) const override;
    std::int32_t GetHashCode() const override;

private:
    const EventSubscriberInterfaces::Entry* FindInterface(const EventTypeKey& type) const;

    std::shared_ptr<Runtime::Object> subscriber_;
    // The object's interface list, inside the object subscriber_ keeps alive; null when it implements none.
    const EventSubscriberInterfaces* interfaces_;
    SubscriberMatching matching_;
};

} // namespace Foundation::Ioc
