#pragma once
// BaseRepeater<T>: a policy that sends the wrapped operation again while the server answers with an error status
// (400 or more), waiting GetNextDelayTime() milliseconds between sends, until that answers a negative value; the
// last response is then the result (exhausted retries are not an error). Answers below 400 end the loop at
// once. Errors of the wrapped operation (no HTTP response, cancellation) are never retried. A cancellation during
// a wait fails the send with OperationCanceledError, so a repeater without an attempt limit is bounded by its
// cancellation token: give such a repeater a token that cancels.
//
// Each SendAsync starts with Reset(), so a repeater can be sent again; two overlapping sends of one repeater
// share its counter. Thread: the main thread (the waits run on its dispatch context).

#include "engine/core/Debug.h"
#include "monetization/http/IHttpOperation.h"
#include "runtime/Delay.h"
#include "runtime/StringFormat.h"

#include <chrono>
#include <memory>
#include <string>

namespace Http {

template <class T> class BaseRepeater : public IHttpPolicy<T>, public std::enable_shared_from_this<BaseRepeater<T>> {
public:
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<T>> operation) : operation_(std::move(operation)) {}

    Runtime::Task<std::shared_ptr<T>> SendAsync(Runtime::CancellationToken cancellationToken) override {
        return Run(this->shared_from_this(), std::move(cancellationToken));
    }
    // Milliseconds to wait before the next send; negative: stop.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;

private:
    static Runtime::Task<std::shared_ptr<T>> Run(std::shared_ptr<BaseRepeater> self,
                                                 Runtime::CancellationToken cancellationToken) {
        self->Reset();
        while (true) {
            std::shared_ptr<T> response = co_await self->operation_->SendAsync(cancellationToken);
            if (response->ResponseCode() < 400) {
                co_return response;
            }
            const int delay = self->GetNextDelayTime();
            if (delay < 0) {
                co_return response;
            }
            Engine::Debug::Log("[BaseRepeater] Retry to perform operation in " + std::to_string(delay) +
                               " milliseconds.");
            co_await Runtime::Delay(std::chrono::milliseconds(delay), cancellationToken);
        }
    }

    std::shared_ptr<IHttpOperation<T>> operation_;
};

} // namespace Http
