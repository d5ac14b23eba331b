#pragma once
// ISubscribersCollection: what aggregators and their scopes share, adding and removing subscriptions in three
// forms: an IEventSubscriber<T> (events published as exactly T), a function of T returning a task (likewise),
// and a plain object (every type it handles; see IEventSubscriber.h). The typed forms name T explicitly:
// AddSubscriber<LevelFinished>(scoreBoard).
//
// A null subscriber (or an empty function) adds nothing and gives a null token; removing a null one gives false.
// A form removes only what the same form added: an object added as an object is not removed by the typed forms,
// and the other way round.
//
// Each container configuration gives the interfaces of its hub its own names (Configured::ISubscribersCollection<C>,
// ConfiguredEvents.h); these core interfaces carry no name of their own.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/DelegateSubscriberDescriptor.h"
#include "runtime/ioc/IEventSubscriber.h"
#include "runtime/ioc/ISubscriberDescriptor.h"
#include "runtime/ioc/ISubscriptionToken.h"
#include "runtime/ioc/SimpleSubscriberDescriptor.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace IocCore {

class ISubscribersCollection : public virtual Runtime::Object {
public:
    ISubscribersCollection(const ISubscribersCollection&) = delete;
    ISubscribersCollection& operator=(const ISubscribersCollection&) = delete;
    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;

    // Each gives the token of the subscription; subscribing an equal subscriber again keeps the one subscription
    // and gives a token that removes it as well.
    template <class T>
    SubscriptionTokenPtr AddSubscriber(std::type_identity_t<std::shared_ptr<IEventSubscriber<T>>> subscriber) {
        if (!subscriber) {
            return nullptr;
        }
        return AddSubscriberDescriptor(std::make_shared<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    template <class T> SubscriptionTokenPtr AddSubscriber(std::type_identity_t<AsyncEventHandler<T>> subscriber) {
        if (!subscriber) {
            return nullptr;
        }
        return AddSubscriberDescriptor(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    virtual SubscriptionTokenPtr AddSubscriber(std::shared_ptr<Runtime::Object> subscriber) = 0;

    // Each says whether a subscription was removed.
    virtual bool RemoveSubscriber(const SubscriptionTokenPtr& token) = 0;
    template <class T> bool RemoveSubscriber(std::type_identity_t<std::shared_ptr<IEventSubscriber<T>>> subscriber) {
        if (!subscriber) {
            return false;
        }
        return RemoveSubscriberDescriptor(std::make_shared<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    template <class T> bool RemoveSubscriber(std::type_identity_t<AsyncEventHandler<T>> subscriber) {
        if (!subscriber) {
            return false;
        }
        return RemoveSubscriberDescriptor(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    virtual bool RemoveSubscriber(std::shared_ptr<Runtime::Object> subscriber) = 0;

protected:
    ISubscribersCollection() = default;

    // The typed forms, once their descriptor is built (never null here).
    virtual SubscriptionTokenPtr AddSubscriberDescriptor(SubscriberDescriptorPtr descriptor) = 0;
    virtual bool RemoveSubscriberDescriptor(const SubscriberDescriptorPtr& descriptor) = 0;
};

} // namespace IocCore
