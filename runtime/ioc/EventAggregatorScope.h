#pragma once
// EventAggregatorScope: subscriptions made through it are recorded, and Dispose removes them all from the
// aggregator. A subscription made directly on the aggregator that equals one of the scope's is the same
// subscription and goes with it. The scope keeps its aggregator alive and stays usable after Dispose. Each
// configuration's hub makes scopes of its own class (Configured::EventAggregatorScope<C>, ConfiguredEvents.h).
//
// Threads: any thread. The scope lock guards the recorded tokens and is never held while the aggregator lock
// is taken (see EventAggregator.h).

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/EventAggregator.h"
#include "runtime/ioc/IEventAggregatorScope.h"
#include "runtime/ioc/ISubscriberDescriptor.h"
#include "runtime/ioc/ISubscriptionToken.h"

#include <memory>
#include <mutex>

namespace IocCore {

class EventAggregatorScope : public virtual IEventAggregatorScope {
public:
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
    // Throws ArgumentNullError("eventAggregator") for a null aggregator.
    explicit EventAggregatorScope(std::shared_ptr<EventAggregator> eventAggregator);

    SubscriptionTokenPtr AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) override;
    bool RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) override;

private:
    void Record(const SubscriptionTokenPtr& token);

    const std::shared_ptr<EventAggregator> eventAggregator_;
    mutable std::mutex mutex_;
    SubscriberDescriptorSet tokens_;
};

} // namespace IocCore
