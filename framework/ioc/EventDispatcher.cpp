/*
 * Keeps the one aggregator behind the static facade and forwards removals to it.
 */
#include "framework/ioc/EventDispatcher.h"

namespace Modules::General {

Foundation::Ioc::EventAggregator& EventDispatcher::Aggregator() {
    // Concurrent first calls still construct only one aggregator.
    static const std::shared_ptr<Foundation::Ioc::EventAggregator> aggregator =
        std::make_shared<Foundation::Ioc::EventAggregator>();
    return *aggregator;
}

void EventDispatcher::Unsubscribe(const Foundation::Ioc::SubscriptionTokenPtr& token) {
    Aggregator().RemoveSubscriber(token);
}

void EventDispatcher::ResetForTests() {
    for (const auto& descriptor : Aggregator().GetSubscriberDescriptors()) {
        // A descriptor doubles as its subscription's token, so removal accepts it.
        Aggregator().RemoveSubscriber(descriptor);
    }
}

} // namespace Modules::General
