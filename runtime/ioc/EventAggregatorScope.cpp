/*
 * Forwards each subscription change to the aggregator and keeps a set of the descriptors
 * subscribed through this scope. Adding and removing call the aggregator first and then update the
 * set under the scope's own mutex, so the two locks are taken one after the other. Dispose works
 * the other way round: it empties the set first, then has the aggregator drop what was in it.
 */
#include "runtime/ioc/EventAggregatorScope.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"

#include <utility>
#include <vector>

namespace IocCore {

EventAggregatorScope::EventAggregatorScope(std::shared_ptr<EventAggregator> eventAggregator)
    : eventAggregator_(std::move(eventAggregator)) {
    // Tests the member, because the parameter has already been moved from.
    if (!eventAggregator_) {
        throw Runtime::ArgumentNullError("eventAggregator");
    }
}

int EventAggregatorScope::SubscribersCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokens_.Size());
}

SubscriptionTokenPtr EventAggregatorScope::AddSubscriber(std::shared_ptr<Runtime::Object> subscriber) {
    SubscriptionTokenPtr token = eventAggregator_->AddSubscriber(std::move(subscriber));
    Record(token);
    return token;
}

SubscriptionTokenPtr EventAggregatorScope::AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) {
    SubscriptionTokenPtr token = eventAggregator_->AddSubscriberDescriptor(std::move(descriptor));
    Record(token);
    return token;
}

// Takes mutex_, which is not re-entrant, so callers must not hold it. A null token, as returned
// for a null subscriber, fails the cast and is not recorded.
void EventAggregatorScope::Record(const SubscriptionTokenPtr& token) {
    auto descriptor = std::dynamic_pointer_cast<ISubscriberDescriptor>(token);
    if (!descriptor) {
        return;
    }
    std::lock_guard lock(mutex_);
    tokens_.Insert(std::move(descriptor));
}

bool EventAggregatorScope::RemoveSubscriber(const SubscriptionTokenPtr& token) {
    const bool removed = eventAggregator_->RemoveSubscriber(token);
    // Only descriptors are ever recorded, so any other token cannot be in the set.
    if (auto descriptor = std::dynamic_pointer_cast<ISubscriberDescriptor>(token)) {
        std::lock_guard lock(mutex_);
        tokens_.Erase(descriptor);
    }
    return removed;
}

bool EventAggregatorScope::RemoveSubscriber(std::shared_ptr<Runtime::Object> subscriber) {
    if (!subscriber) {
        return false;
    }
    // The new descriptor serves only as a search key: the aggregator finds the stored one by
    // equality.
    return RemoveSubscriberDescriptor(eventAggregator_->MakeComplexDescriptor(std::move(subscriber)));
}

bool EventAggregatorScope::RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) {
    const SubscriberDescriptorPtr removed = eventAggregator_->RemoveSubscriberInternal(descriptor);
    // When the aggregator had no equal descriptor, the scope's set is left untouched, unlike in
    // the token overload.
    if (!removed) {
        return false;
    }
    std::lock_guard lock(mutex_);
    tokens_.Erase(removed);
    return true;
}

void EventAggregatorScope::Dispose() {
    std::vector<SubscriberDescriptorPtr> tokens;
    {
        std::lock_guard lock(mutex_);
        if (tokens_.IsEmpty()) {
            return;
        }
        // Copying and clearing under one lock gives each token to a single Dispose call; a second
        // call finds the set empty and returns.
        tokens.assign(tokens_.begin(), tokens_.end());
        tokens_.Clear();
    }
    // Removed after the scope lock is released: a subscriber called under the aggregator lock may be using this
    // scope, so holding both here in the other order could deadlock.
    eventAggregator_->RemoveSubscribersImpl(tokens);
}

} // namespace IocCore
