#pragma once
// ISubscriptionToken: the opaque handle a subscription gives back. Every token handed out is the subscriber
// descriptor it stands for, so an equal subscription made again yields a token that removes the same one.

#include <memory>

namespace IocCore {

class ISubscriptionToken {
public:
    ISubscriptionToken(const ISubscriptionToken&) = delete;
    ISubscriptionToken& operator=(const ISubscriptionToken&) = delete;
    virtual ~ISubscriptionToken() = default;

protected:
    ISubscriptionToken() = default;
};

using SubscriptionTokenPtr = std::shared_ptr<ISubscriptionToken>;

} // namespace IocCore
