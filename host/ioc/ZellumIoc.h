#pragma once
// ZellumIoc: the configuration of the application host's container and event hub (namespace Modules.Zellum.Ioc)
// over the core of runtime/ioc/: the names their own types print, the container's collection rule and the hub's
// matching of object subscribers. See host/ioc/Ioc.h and host/ioc/EventAggregator.h.

#include "runtime/ioc/CollectionFallback.h"
#include "runtime/ioc/ContainerNames.h"
#include "runtime/ioc/SubscriberMatching.h"

namespace Modules::Zellum::Ioc {

struct ZellumIoc {
    static constexpr IocCore::ContainerNames Names{"Modules.Zellum.Ioc", "Modules.Zellum", "ServiceProviderUtilities"};
    // A collection request whose own registration gives none is answered from its element type.
    static constexpr IocCore::CollectionFallback Fallback = IocCore::CollectionFallback::WhenNoInstance;
    // An object subscriber receives exactly the event types it implements IEventSubscriber<T> for.
    static constexpr IocCore::SubscriberMatching EventMatching = IocCore::SubscriberMatching::Exact;
};

} // namespace Modules::Zellum::Ioc
