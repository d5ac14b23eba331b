#pragma once
// ISubscriberDescriptor: one subscription of an aggregator, which says which event types it handles. Every
// descriptor is also the token of its subscription; descriptors compare by the subscriber they hold, so the
// aggregator's set keeps one descriptor per subscriber and form.

#include "runtime/OrderedSet.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/ISubscriptionToken.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace IocCore {

class ISubscriberDescriptor : public ISubscriptionToken {
public:
    // Whether events published as T reach this subscriber.
    template <class T> bool HandlesEvent() const { return HandlesEventType(EventTypeKey::Of<T>()); }
    virtual bool HandlesEventType(const EventTypeKey& type) const = 0;

    // Equality of subscriptions: the same kind of descriptor holding the same subscriber. Must agree with
    // GetHashCode.
    virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
    virtual std::int32_t GetHashCode() const = 0;
};

using SubscriberDescriptorPtr = std::shared_ptr<ISubscriberDescriptor>;

// The hash and equality of descriptors, for the sets of subscriptions and tokens.
struct SubscriberDescriptorHash {
    std::size_t operator()(const SubscriberDescriptorPtr& descriptor) const {
        return static_cast<std::uint32_t>(descriptor->GetHashCode());
    }
};
struct SubscriberDescriptorEqual {
    bool operator()(const SubscriberDescriptorPtr& a, const SubscriberDescriptorPtr& b) const { return a->Equals(*b); }
};
// Iterates in the order of subscription, so that the order in which subscribers are called is deterministic.
using SubscriberDescriptorSet =
    Runtime::OrderedSet<SubscriberDescriptorPtr, SubscriberDescriptorHash, SubscriberDescriptorEqual>;

} // namespace IocCore
