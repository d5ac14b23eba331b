#pragma once
// IocCore::SharedEventNames: the event types every hub built on the core shares (EventAggregator.h), for a hub's
// public header to take into its container's namespace with one using-directive, next to its own types
// (ConfiguredEvents.h):
//
//     namespace Modules::Zellum::Ioc {
//     using namespace IocCore::SharedEventNames;
//     using EventAggregator = IocCore::Configured::EventAggregator<ZellumIoc>;   // and its other own types
//     }
//
// Thread safety: names only.

#include "runtime/ioc/DelegateSubscriberDescriptor.h"
#include "runtime/ioc/EventSubscriberInterfaces.h"
#include "runtime/ioc/EventTypeKey.h"
#include "runtime/ioc/IEventSubscriber.h"
#include "runtime/ioc/IMultiEventsSubscriberDescriptor.h"
#include "runtime/ioc/ISingleEventSubscriberDescriptor.h"
#include "runtime/ioc/ISubscriberDescriptor.h"
#include "runtime/ioc/ISubscriptionToken.h"
#include "runtime/ioc/PublishedEvent.h"
#include "runtime/ioc/SimpleSubscriberDescriptor.h"
#include "runtime/ioc/SubscriberMatching.h"

namespace IocCore::SharedEventNames {

using IocCore::AsyncEventHandler;
using IocCore::DelegateSubscriberDescriptor;
using IocCore::EventSubscriberInterfaces;
using IocCore::EventTypeKey;
using IocCore::IEventSubscriber;
using IocCore::IMultiEventsSubscriberDescriptor;
using IocCore::ISingleEventSubscriberDescriptor;
using IocCore::ISubscriberDescriptor;
using IocCore::ISubscriptionToken;
using IocCore::PublishedEvent;
using IocCore::SimpleSubscriberDescriptor;
using IocCore::SubscriberDescriptorPtr;
using IocCore::SubscriberDescriptorSet;
using IocCore::SubscriberMatching;
using IocCore::SubscriptionTokenPtr;

} // namespace IocCore::SharedEventNames
