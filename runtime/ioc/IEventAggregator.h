#pragma once
// IEventAggregator: publish and subscribe (see EventAggregator.h for the rules). Each container configuration's
// hub implements its own form of it (Configured::IEventAggregator<C>, ConfiguredEvents.h), whose CreateScope gives
// the configuration's scope form.

#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/IEventAggregatorScope.h"
#include "runtime/ioc/ISubscribersCollection.h"
#include "runtime/ioc/PublishedEvent.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace IocCore {

class IEventAggregator : public virtual ISubscribersCollection {
public:
    // Calls every subscriber that handles events published as T (T as named here, not the event object's own
    // class) and gives one task that ends when all their tasks have. A null event calls nobody.
    template <class T> Runtime::Task<void> PublishEventAsync(std::type_identity_t<std::shared_ptr<const T>> evt) {
        if (!evt) {
            return Runtime::Task<void>::CompletedTask();
        }
        return PublishEvent(PublishedEvent::Of<T>(std::move(evt)));
    }

    // A new scope over this aggregator, owned by the caller.
    std::shared_ptr<IEventAggregatorScope> CreateScope() { return NewScope(); }

protected:
    virtual std::shared_ptr<IEventAggregatorScope> NewScope() = 0;
    // PublishEventAsync with the event type erased; the event is not null.
    virtual Runtime::Task<void> PublishEvent(const PublishedEvent& evt) = 0;
};

} // namespace IocCore
