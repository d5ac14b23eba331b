#pragma once
// The application host's own publish-and-subscribe hub, Modules::Zellum::Ioc::EventAggregator (IEventAggregator),
// separate from the game's. The host builder makes one lazily and the host hands it out; the host framework itself
// publishes nothing on it, so it serves code that is given the host.
//
// Main types: EventAggregator with EventAggregator::Scope (IEventAggregatorScope, from CreateScope), the
// subscriber forms IEventSubscriber<T> (events published as exactly T), AsyncEventHandler<T> (a function of T
// giving a task) and any object (every T it implements IEventSubscriber<T> for), the tokens AddSubscriber gives
// (ISubscriptionToken, each the subscriber descriptor itself), and IEvent, the optional marker of event records.
//
//     auto hub = std::make_shared<Modules::Zellum::Ioc::EventAggregator>();
//     auto token = hub->AddSubscriber<AppStarted>(handler);
//     co_await hub->PublishEventAsync<AppStarted>(std::make_shared<AppStarted>());
//
// The hub is the host's configuration (ZellumIoc, host/ioc/ZellumIoc.h) of the core hub in runtime/ioc/, whose
// header (runtime/ioc/EventAggregator.h) gives the rules of publication, scopes and threads; the game's hub is
// another configuration of it. Here: an object subscriber receives exactly the types it implements
// IEventSubscriber<T> for (SubscriberMatching::Exact), so a handler of a base type does not receive a derived type
// published as such; an event passed directly to a descriptor that does not handle its type fails with
// InvalidCastError; the hub's own types print "Modules.Zellum.Ioc.EventAggregator",
// "Modules.Zellum.Ioc.EventAggregator+Scope", "Modules.Zellum.Ioc.IEventAggregator", ...
//
// Threads: any thread may subscribe, unsubscribe and publish; handlers run on the publishing thread under the
// hub's re-entrant lock (see runtime/ioc/EventAggregator.h).

#include "host/ioc/ZellumIoc.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"
#include "runtime/ioc/ConfiguredEvents.h"
#include "runtime/ioc/SharedEventNames.h"

namespace Modules::Zellum::Ioc {

// Shared by every hub built on the core.
using namespace IocCore::SharedEventNames;
using IocCore::ComplexSubscriberDescriptor;

// The host's hub.
using IEvent = IocCore::Configured::IEvent<ZellumIoc>;
using ISubscribersCollection = IocCore::Configured::ISubscribersCollection<ZellumIoc>;
using IEventAggregator = IocCore::Configured::IEventAggregator<ZellumIoc>;
using IEventAggregatorScope = IocCore::Configured::IEventAggregatorScope<ZellumIoc>;
using EventAggregator = IocCore::Configured::EventAggregator<ZellumIoc>;

} // namespace Modules::Zellum::Ioc
