#pragma once
// IEventAggregator: publish and subscribe (see EventAggregator.h for the rules).

#include "framework/ioc/IEventAggregatorScope.h"
#include "framework/ioc/ISubscribersCollection.h"
#include "framework/ioc/PublishedEvent.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Foundation::Ioc {

class IEventAggregator : public ISubscribersCollection {
public:
    // Calls every subscriber that handles events published as T (T as named here, not the event object's own
    // class) and gives one task that ends when all their tasks have. A null event calls nobody.
    template <class T> Runtime::Task<void> PublishEventAsync(std::type_identity_t<std::shared_ptr<const T>> evt) {
        if (!evt) {
            return Runtime::Task<void>::CompletedTask();
        }
        return PublishEvent(PublishedEvent::Of<T>(std::move(evt)));
    }

    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    // PublishEventAsync with the event type erased; the event is not null.
    virtual Runtime::Task<void> PublishEvent(const PublishedEvent& evt) = 0;
};
BRINDLE_TYPE(IEventAggregator, "Foundation.Ioc", "IEventAggregator", Interface, Bases<ISubscribersCollection>);

} // namespace Foundation::Ioc
