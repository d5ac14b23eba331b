#pragma once
// Foundation::Ioc::ComplexSubscriberDescriptor: the core's subscription of a plain object
// (runtime/ioc/ComplexSubscriberDescriptor.h) under the game's rules: contravariant matching unless told otherwise,
// and an event of a type the object does not handle, passed to it directly, is written to the engine log as the
// warning "Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber doesn't inherit
// interface IEventSubscriber" and gives no task.

#include "framework/ioc/FoundationIoc.h"
#include "runtime/Object.h"
#include "runtime/ioc/ComplexSubscriberDescriptor.h"
#include "runtime/ioc/SubscriberMatching.h"

#include <memory>
#include <utility>

namespace Foundation::Ioc {

using IocCore::SubscriberMatching;

class ComplexSubscriberDescriptor final : public IocCore::ComplexSubscriberDescriptor {
public:
    // Throws ArgumentNullError("subscriber") for a null subscriber.
    explicit ComplexSubscriberDescriptor(std::shared_ptr<Runtime::Object> subscriber,
                                         SubscriberMatching matching = SubscriberMatching::Contravariant)
        : IocCore::ComplexSubscriberDescriptor(std::move(subscriber), matching, &FoundationIoc::ReportUnmatchedEvent) {}
};

} // namespace Foundation::Ioc
