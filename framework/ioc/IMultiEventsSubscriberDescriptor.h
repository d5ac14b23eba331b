#pragma once
// IMultiEventsSubscriberDescriptor: a subscription that handles several event types.

#include "framework/ioc/ISubscriberDescriptor.h"
#include "framework/ioc/PublishedEvent.h"
#include "runtime/Task.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Foundation::Ioc {

class IMultiEventsSubscriberDescriptor : public ISubscriberDescriptor {
public:
    // Calls the subscriber with the event published as T; its task, or an empty task when it gave none or
    // does not handle T.
    template <class T> Runtime::Task<void> PublishEventAsync(std::type_identity_t<std::shared_ptr<const T>> evt) {
        return PublishEvent(PublishedEvent::Of<T>(std::move(evt)));
    }
    virtual Runtime::Task<void> PublishEvent(const PublishedEvent& evt) = 0;
};

} // namespace Foundation::Ioc
