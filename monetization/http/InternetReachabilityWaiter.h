#pragma once
// InternetReachabilityWaiter<T>: holds the send of the wrapped operation back until the engine reports internet
// access (checked once a second; the wait observes the token), then gives its response unchanged.

#include "monetization/http/IHttpOperation.h"
#include "monetization/http/TaskExtensions.h"

#include <memory>

namespace Http {

template <class T>
class InternetReachabilityWaiter final : public IHttpPolicy<T>,
                                         public std::enable_shared_from_this<InternetReachabilityWaiter<T>> {
public:
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<T>> operation)
        : operation_(std::move(operation)) {}

    Runtime::Task<std::shared_ptr<T>> SendAsync(Runtime::CancellationToken cancellationToken) override {
        return Run(this->shared_from_this(), std::move(cancellationToken));
    }

private:
    static Runtime::Task<std::shared_ptr<T>> Run(std::shared_ptr<InternetReachabilityWaiter> self,
                                                 Runtime::CancellationToken cancellationToken) {
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        co_return co_await self->operation_->SendAsync(cancellationToken);
    }

    std::shared_ptr<IHttpOperation<T>> operation_;
};

} // namespace Http
