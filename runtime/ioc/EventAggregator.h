#pragma once
// Publish and subscribe, the core of every container configuration's hub: EventAggregator (namespace IocCore) calls
// the subscribers of an event type when such an event is published and gives back one task for all their work;
// scopes (EventAggregatorScope) collect subscriptions and drop them together. Each configuration's hub is
// Configured::EventAggregator<C> (ConfiguredEvents.h), which gives it the configuration's names, matching rule and
// report of unmatched deliveries: the game's Foundation::Ioc::EventAggregator (framework/ioc/EventAggregator.h) and
// the application host's Modules::Zellum::Ioc::EventAggregator (host/ioc/EventAggregator.h).
//
// Main types: EventAggregator, EventAggregatorScope, IEventSubscriber<T>, the three subscriber descriptors
// (SimpleSubscriberDescriptor<T>, DelegateSubscriberDescriptor<T>, ComplexSubscriberDescriptor), whose objects are
// also the subscription tokens, and the interfaces ISubscribersCollection, IEventAggregator and
// IEventAggregatorScope.
//
// How it maps to C++:
// - An event is published under the C++ type named at the call, as std::shared_ptr<const T>:
//   PublishEventAsync<LevelFinished>(evt). A null pointer is "no event" and calls nobody. Subscribers receive
//   the same pointer, which keeps the event alive for as long as their tasks run.
// - Handlers return Runtime::Task<void>; an empty task handle means "no task" and is left out of the combined
//   task. The combined task is Runtime::WhenAll over the rest: it carries every error of the handlers' tasks.
// - Function subscribers are AsyncEventHandler<T>, a Runtime::Delegate: two are the same subscription when they
//   call the same member function on the same object or the same free function; a lambda is the same only as
//   copies of its own delegate.
// - Object subscribers are std::shared_ptr<Runtime::Object> and handle the types of their IEventSubscriber<T>
//   bases, which enter themselves in the object's EventSubscriberInterfaces while it is built. With
//   SubscriberMatching::Contravariant (the game's hub) an object handling a base class or an interface of T
//   handles T too: both must derive from Runtime::Object and be registered with their bases
//   (BRINDLE_TYPE ... Bases<...>), because the relation is read from Runtime::TypeInfo; IEventSubscriber of
//   Runtime::Object itself takes every object event. SubscriberMatching::Exact (the host's hub) matches the type
//   only.
// - Subscribers, objects and handlers alike, are the same when they are the same object (Runtime::Object has no
//   value equality); the descriptors' hashes are 32-bit values, the same on every platform (SubscriberHash.h).
// - An aggregator must be owned by a std::shared_ptr (std::make_shared): each scope keeps its aggregator alive.
// - Aggregators and scopes are runtime objects, so containers can hold them as services; a scope is a
//   Runtime::IDisposable and is disposed by Dispose() only: destroying it without Dispose leaves its
//   subscriptions in place.
//
// Threads: any thread may subscribe, unsubscribe and publish. One re-entrant lock (the aggregator lock) guards
// the subscriber set, and a publication holds it while it calls the subscribers, one after another on the
// publishing thread, each up to the point where it returns its task; nothing is awaited inside. Publications are
// therefore serialised, and once RemoveSubscriber has returned on any thread, no publication calls that
// subscriber again. A subscriber may subscribe, unsubscribe, publish or use scopes of the same aggregator while
// it is called:
// - the publication walks a snapshot of the set taken when it began, so a subscriber added meanwhile is first
//   called by the next publication, and a subscriber removed meanwhile is no longer called by this one;
// - a nested publication from a subscriber runs at once, on the same thread.
// A subscriber must not wait for another thread that uses the same aggregator: that thread waits for the lock.
// Each scope has its own lock for its token set. It is never held while the aggregator lock is taken, so the
// only order in which both are held is aggregator lock, then scope lock (a subscriber using a scope).
//
// Subscribers are called in the order in which they were first subscribed.

#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"
#include "runtime/ioc/IEventAggregator.h"
#include "runtime/ioc/IEventAggregatorScope.h"
#include "runtime/ioc/ISubscriberDescriptor.h"
#include "runtime/ioc/ISubscriptionToken.h"
#include "runtime/ioc/PublishedEvent.h"
#include "runtime/ioc/SubscriberMatching.h"

#include <memory>
#include <mutex>
#include <vector>

namespace IocCore {

class EventAggregatorScope;

class EventAggregator : public virtual IEventAggregator, public std::enable_shared_from_this<EventAggregator> {
public:
    using ISubscribersCollection::AddSubscriber;
    using ISubscribersCollection::RemoveSubscriber;

    int SubscribersCount() const override;
    SubscriptionTokenPtr AddSubscriber(std::shared_ptr<Runtime::Object> subscriber) override;
    // False for a null token or one that is no subscriber descriptor.
    bool RemoveSubscriber(const SubscriptionTokenPtr& token) override;
    bool RemoveSubscriber(std::shared_ptr<Runtime::Object> subscriber) override;

    SubscriberMatching Matching() const noexcept { return matching_; }
    UnmatchedEventReport ReportUnmatched() const noexcept { return reportUnmatched_; }

    // The current subscriptions in calling order (a copy).
    std::vector<SubscriberDescriptorPtr> GetSubscriberDescriptors() const;

protected:
    // `reportUnmatched` is handed to the complex descriptors this aggregator makes (ComplexSubscriberDescriptor.h).
    explicit EventAggregator(SubscriberMatching matching, UnmatchedEventReport reportUnmatched = nullptr);

    // The descriptor of an object subscriber, under this aggregator's rules.
    std::shared_ptr<ComplexSubscriberDescriptor>
    MakeComplexDescriptor(std::shared_ptr<Runtime::Object> subscriber) const;

    Runtime::Task<void> PublishEvent(const PublishedEvent& evt) override;
    SubscriptionTokenPtr AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) override;
    bool RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) override;

private:
    friend class EventAggregatorScope;

    // The stored descriptor equal to `descriptor`, removed; null when there was none.
    SubscriberDescriptorPtr RemoveSubscriberInternal(const SubscriberDescriptorPtr& descriptor);
    // Removes all of them in one step.
    void RemoveSubscribersImpl(const std::vector<SubscriberDescriptorPtr>& tokens);
    // Whether `descriptor` itself (not only an equal one) is still subscribed. Needs the lock.
    bool IsSubscribed(const SubscriberDescriptorPtr& descriptor) const;

    const SubscriberMatching matching_;
    const UnmatchedEventReport reportUnmatched_;
    // Re-entrant, because subscribers run while it is held and may use the aggregator again.
    mutable std::recursive_mutex mutex_;
    SubscriberDescriptorSet subscribers_;
};

} // namespace IocCore
