/*
 * Wraps one subscriber object and delivers events to it through the handler entries it exposes.
 * FindInterface does the matching for both HandlesEventType and PublishEvent, so the two agree on
 * what is handled. The descriptor shares ownership of the subscriber, which keeps the entry list
 * found in the constructor valid.
 */
#include "runtime/ioc/ComplexSubscriberDescriptor.h"

#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/SubscriberHash.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace IocCore {

namespace {

// The full name of a type in the message ("Namespace.Name", nested types joined with '+').
std::string WarningTypeName(const Runtime::TypeInfo& type) {
    return type.FullName();
}

} // namespace

ComplexSubscriberDescriptor::ComplexSubscriberDescriptor(std::shared_ptr<Runtime::Object> subscriber,
                                                         SubscriberMatching matching,
                                                         UnmatchedEventReport reportUnmatched)
    : subscriber_(std::move(subscriber)), interfaces_(nullptr), matching_(matching), reportUnmatched_(reportUnmatched) {
    if (!subscriber_) {
        throw Runtime::ArgumentNullError("subscriber");
    }
    // A subscriber that does not expose the entry list is accepted with a null pointer here; it
    // then handles no event type.
    interfaces_ = dynamic_cast<const EventSubscriberInterfaces*>(subscriber_.get());
}

const EventSubscriberInterfaces::Entry* ComplexSubscriberDescriptor::FindInterface(const EventTypeKey& type) const {
    if (interfaces_ == nullptr) {
        return nullptr;
    }
    // An exact match wins wherever it stands, so a variant is only remembered while the search
    // goes on. For an event Derived and entries Base, Derived, the first is noted but the second
    // is returned; with Base alone, Base is returned.
    const EventSubscriberInterfaces::Entry* variant = nullptr;
    for (const auto& entry : interfaces_->SubscribedInterfaces()) {
        const Runtime::TypeInfo& handled = entry.eventType();
        if (&handled == type.type) {
            return &entry;
        }
        // A handler of a base class or interface takes the event only when both types are runtime objects: the
        // type registrations give the relation, and the object's own type makes the conversion.
        if (variant == nullptr && matching_ == SubscriberMatching::Contravariant && type.isObject &&
            entry.objectEvent && handled.IsAssignableFrom(*type.type)) {
            variant = &entry;
        }
    }
    return variant;
}

bool ComplexSubscriberDescriptor::HandlesEventType(const EventTypeKey& type) const {
    return FindInterface(type) != nullptr;
}

Runtime::Task<void> ComplexSubscriberDescriptor::PublishEvent(const PublishedEvent& evt) {
    const EventSubscriberInterfaces::Entry* entry = FindInterface(evt.type);
    if (entry == nullptr) {
        // Without a report callback an unmatched event throws; with one, the event is reported and
        // dropped, and the caller gets an empty task.
        if (reportUnmatched_ == nullptr) {
            throw Runtime::InvalidCastError(UnmatchedEventMessage(evt, *subscriber_));
        }
        reportUnmatched_(evt, *subscriber_);
        return {};
    }
    return entry->deliver(entry->subscriber, evt);
}

std::string ComplexSubscriberDescriptor::UnmatchedEventMessage(const PublishedEvent& evt,
                                                               const Runtime::Object& subscriber) {
    return fmt::format("Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber "
                       "doesn't inherit interface {2}",
                       WarningTypeName(*evt.type.type), WarningTypeName(subscriber.GetType()), "IEventSubscriber");
}

bool ComplexSubscriberDescriptor::Equals(const ISubscriberDescriptor& other) const {
    const auto* complex = dynamic_cast<const ComplexSubscriberDescriptor*>(&other);
    // Identity of the subscriber object decides; the matching mode and the callback play no part.
    // GetHashCode uses the same address, so equal descriptors have equal hashes.
    return complex != nullptr && complex->subscriber_ == subscriber_;
}

std::int32_t ComplexSubscriberDescriptor::GetHashCode() const {
    return Detail::HashOfAddress(subscriber_.get());
}

} // namespace IocCore
