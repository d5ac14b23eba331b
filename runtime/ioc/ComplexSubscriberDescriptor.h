#pragma once
// ComplexSubscriberDescriptor: the subscription of a plain object, for every event type it implements
// IEventSubscriber<T> for (see IEventSubscriber.h and SubscriberMatching.h).
//
// Passing it an event of a type it does not handle (only a direct call can: a publication passes each subscriber
// only what it handles) is reported by the configuration's UnmatchedEventReport when there is one (the game's
// writes a warning to its log and the call gives no task); without one it fails with InvalidCastError, as a cast
// of the object to the interface would. Both say UnmatchedEventMessage.

#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/EventSubscriberInterfaces.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/IMultiEventsSubscriberDescriptor.h"
#include "runtime/ioc/PublishedEvent.h"
#include "runtime/ioc/SubscriberMatching.h"

#include <cstdint>
#include <memory>
#include <string>

namespace IocCore {

// Reports an event passed to a subscriber that does not handle its type.
using UnmatchedEventReport = void (*)(const PublishedEvent& evt, const Runtime::Object& subscriber);

class ComplexSubscriberDescriptor : public IMultiEventsSubscriberDescriptor {
public:
    // Throws ArgumentNullError("subscriber") for a null subscriber.
    explicit ComplexSubscriberDescriptor(std::shared_ptr<Runtime::Object> subscriber,
                                         SubscriberMatching matching = SubscriberMatching::Contravariant,
                                         UnmatchedEventReport reportUnmatched = nullptr);

    const std::shared_ptr<Runtime::Object>& Subscriber() const noexcept { return subscriber_; }
    SubscriberMatching Matching() const noexcept { return matching_; }

    bool HandlesEventType(const EventTypeKey& type) const override;

    // Passes the event to the object's interface for its type: the interface for exactly that type when the
    // object has one, otherwise the first matching one in the order the class lists them. For a type it does not
    // handle: see the header.
    Runtime::Task<void> PublishEvent(const PublishedEvent& evt) override;

    // Equal to a complex descriptor of the same object, whatever the matching.
    bool Equals(const ISubscriberDescriptor& other) const override;
    std::int32_t GetHashCode() const override;

    // "Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber doesn't inherit
    // interface IEventSubscriber", with the full names of the published type and of the subscriber's class.
    static std::string UnmatchedEventMessage(const PublishedEvent& evt, const Runtime::Object& subscriber);

private:
    const EventSubscriberInterfaces::Entry* FindInterface(const EventTypeKey& type) const;

    std::shared_ptr<Runtime::Object> subscriber_;
    // The object's interface list, inside the object subscriber_ keeps alive; null when it implements none.
    const EventSubscriberInterfaces* interfaces_;
    SubscriberMatching matching_;
    UnmatchedEventReport reportUnmatched_;
};

} // namespace IocCore
