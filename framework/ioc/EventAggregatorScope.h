#pragma once
// EventAggregator::Scope: subscriptions made through it are recorded, and Dispose removes them all from the
// aggregator. A subscription made directly on the aggregator that equals one of the scope's is the same
// subscription and goes with it. The scope keeps its aggregator alive and stays usable after Dispose.
//
// Threads: any thread. The scope lock guards the recorded tokens and is never held while the aggregator lock
// is taken (see EventAggregator.h).

#include "framework/ioc/EventAggregator.h"
#include "framework/ioc/IEventAggregatorScope.h"
#include "framework/ioc/ISubscriberDescriptor.h"
#include "framework/ioc/ISubscriptionToken.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <mutex>

namespace Foundation::Ioc {

class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    BRINDLE_OBJECT(Scope)

    // Throws ArgumentNullError("eventAggregator") for a null aggregator.
    explicit Scope(std::shared_ptr<EventAggregator> eventAggregator);

    using ISubscribersCollection::AddSubscriber;
    using ISubscribersCollection::RemoveSubscriber;

    // The number of tokens the scope holds.
    int SubscribersCount() const override;
    SubscriptionTokenPtr AddSubscriber(std::shared_ptr<Runtime::Object> subscriber) override;
    // The aggregator's answer; the token is dropped from the scope either way.
    bool RemoveSubscriber(const SubscriptionTokenPtr& token) override;
    // Removes the equal subscription from the aggregator, also one made directly on it, and its token from the
    // scope; true when the aggregator had it.
    bool RemoveSubscriber(std::shared_ptr<Runtime::Object> subscriber) override;
    void Dispose() override;

protected:
    SubscriptionTokenPtr AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) override;
    bool RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) override;

private:
    void Record(const SubscriptionTokenPtr& token);

    const std::shared_ptr<EventAggregator> eventAggregator_;
    mutable std::mutex mutex_;
    SubscriberDescriptorSet tokens_;
};
BRINDLE_NESTED_TYPE(EventAggregator::Scope, EventAggregator, "Scope", Bases<IEventAggregatorScope>);

} // namespace Foundation::Ioc
