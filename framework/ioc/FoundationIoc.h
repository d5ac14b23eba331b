#pragma once
// FoundationIoc: the configuration of the game's container (namespace Foundation.Ioc) and of its event hub over the
// core of runtime/ioc/: the names their own types print, and how the hub reports an event passed to an object
// subscriber that does not handle it (a warning in the engine log). See framework/ioc/Ioc.h and
// framework/ioc/EventAggregator.h.

#include "runtime/ioc/ContainerNames.h"

namespace Runtime {
class Object;
} // namespace Runtime

namespace IocCore {
struct PublishedEvent;
} // namespace IocCore

namespace Foundation::Ioc {

struct FoundationIoc {
    static constexpr IocCore::ContainerNames Names{"Foundation.Ioc", "Foundation", "ServiceProviderUtils"};

    // Writes IocCore::ComplexSubscriberDescriptor::UnmatchedEventMessage to the engine log as a warning.
    static void ReportUnmatchedEvent(const IocCore::PublishedEvent& evt, const Runtime::Object& subscriber);
};

} // namespace Foundation::Ioc
