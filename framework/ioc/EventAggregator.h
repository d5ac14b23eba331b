#pragma once
// Publish and subscribe inside the service framework: EventAggregator (namespace Foundation::Ioc) calls the
// subscribers of an event type when such an event is published and gives back one task for all their work;
// scopes (EventAggregator::Scope) collect subscriptions and drop them together; Modules::General::EventDispatcher
// (EventDispatcher.h) is a static facade over one shared aggregator.
//
// Main types: EventAggregator, EventAggregator::Scope, IEventSubscriber<T>, the three subscriber descriptors
// (SimpleSubscriberDescriptor<T>, DelegateSubscriberDescriptor<T>, ComplexSubscriberDescriptor), whose objects are
// also the subscription tokens, and IEvent, the marker of event records.
//
// The hub is the game's configuration (FoundationIoc, framework/ioc/FoundationIoc.h) of the core hub in
// runtime/ioc/, whose header (runtime/ioc/EventAggregator.h) gives the rules of publication, matching, scopes and
// threads; the application host's hub is another configuration of it. Here: object subscribers are matched
// contravariantly (a handler of a base class or an interface of T handles T) unless the aggregator is made with
// SubscriberMatching::Exact; an event passed directly to an object subscriber that does not handle its type is
// written to the engine log as a warning (ComplexSubscriberDescriptor.h); the hub's own types print
// "Foundation.Ioc.EventAggregator", "Foundation.Ioc.EventAggregator+Scope", "Foundation.Ioc.IEventAggregator", ...
//
// Threads: any thread may subscribe, unsubscribe and publish (see runtime/ioc/EventAggregator.h).

#include "framework/ioc/ComplexSubscriberDescriptor.h"
#include "framework/ioc/FoundationIoc.h"
#include "runtime/ioc/ConfiguredEvents.h"
#include "runtime/ioc/SharedEventNames.h"
#include "runtime/ioc/SubscriberHash.h"

namespace Foundation::Ioc {

// Shared by every hub built on the core.
using namespace IocCore::SharedEventNames;

namespace Detail {
using IocCore::Detail::CombineSimpleHash;
using IocCore::Detail::FoldHash;
using IocCore::Detail::HashOfAddress;
} // namespace Detail

// The game's hub.
using IEvent = IocCore::Configured::IEvent<FoundationIoc>;
using ISubscribersCollection = IocCore::Configured::ISubscribersCollection<FoundationIoc>;
using IEventAggregator = IocCore::Configured::IEventAggregator<FoundationIoc>;
using IEventAggregatorScope = IocCore::Configured::IEventAggregatorScope<FoundationIoc>;
using EventAggregator = IocCore::Configured::EventAggregator<FoundationIoc>;

} // namespace Foundation::Ioc
