#pragma once
// ISingleEventSubscriberDescriptor<T>: a subscription for events published as exactly T.

#include "runtime/Task.h"
#include "runtime/ioc/ISubscriberDescriptor.h"

#include <memory>

namespace IocCore {

template <class T> class ISingleEventSubscriberDescriptor : public ISubscriberDescriptor {
public:
    // Calls the subscriber with the event; its task, or an empty task when it gave none.
    virtual Runtime::Task<void> PublishEventAsync(std::shared_ptr<const T> evt) = 0;
};

} // namespace IocCore
