#pragma once
// IMultiEventsSubscriberDescriptor: a subscription that handles several event types.

#include "runtime/Task.h"
#include "runtime/ioc/ISubscriberDescriptor.h"
#include "runtime/ioc/PublishedEvent.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace IocCore {

class IMultiEventsSubscriberDescriptor : public ISubscriberDescriptor {
public:
    // Calls the subscriber with the event published as T; its task, or an empty task when it gave none or
    // does not handle T.
    template <class T> Runtime::Task<void> PublishEventAsync(std::type_identity_t<std::shared_ptr<const T>> evt) {
        return PublishEvent(PublishedEvent::Of<T>(std::move(evt)));
    }
    virtual Runtime::Task<void> PublishEvent(const PublishedEvent& evt) = 0;
};

} // namespace IocCore
