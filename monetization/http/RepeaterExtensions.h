/*
 * Wraps an operation in a policy and adjusts that policy through its public fields. A policy is
 * itself an IHttpOperation, so the result can be wrapped again, and the order matters: a waiter
 * around a repeater waits for internet access once, before the first send, while a repeater around
 * a waiter waits before each send. Settings belong before SendAsync, since the delay fields are
 * read again at each retry decision.
 */
#pragma once
// The fluent builders of the policies: UniformRepeaterExtensions, IncrementalRepeaterExtensions and
// InternetReachabilityWaiterExtensions. Each returns the policy it made or was given, so settings chain.

#include "monetization/http/IncrementalRepeater.h"
#include "monetization/http/InternetReachabilityWaiter.h"
#include "monetization/http/UniformRepeater.h"

#include <memory>

namespace Http {

class UniformRepeaterExtensions {
public:
    // T cannot be deduced from a pointer to a derived request type, so such a caller names T or
    // converts the pointer first.
    template <class T>
    static std::shared_ptr<UniformRepeater<T>> AddUniformRepeater(std::shared_ptr<IHttpOperation<T>> operation) {
        return std::make_shared<UniformRepeater<T>>(std::move(operation));
    }
    template <class T>
    static std::shared_ptr<UniformRepeater<T>> SetDelay(std::shared_ptr<UniformRepeater<T>> repeater, int delay) {
        // In milliseconds. GetNextDelayTime returns it unchanged and a negative result means stop,
        // so a value below 0 ends the retries after the first send.
        repeater->Delay = delay;
        return repeater;
    }
    template <class T>
    static std::shared_ptr<UniformRepeater<T>> SetMaxAttempts(std::shared_ptr<UniformRepeater<T>> repeater,
                                                              int maxAttempts) {
        // With 3, GetNextDelayTime gives the delay twice and then -1: three sends, two waits. With
        // 1 there is no retry.
        repeater->MaxAttempts = maxAttempts;
        return repeater;
    }
    // No attempt limit: the repeater then ends only with a success, an error or its cancellation token.
    template <class T>
    static std::shared_ptr<UniformRepeater<T>> MakeInfinity(std::shared_ptr<UniformRepeater<T>> repeater) {
        repeater->MaxAttempts = 0;
        return repeater;
    }
};

class IncrementalRepeaterExtensions {
public:
    template <class T>
    static std::shared_ptr<IncrementalRepeater<T>>
    AddIncrementalRepeater(std::shared_ptr<IHttpOperation<T>> operation) {
        return std::make_shared<IncrementalRepeater<T>>(std::move(operation));
    }
    template <class T>
    static std::shared_ptr<IncrementalRepeater<T>> SetBaseDelay(std::shared_ptr<IncrementalRepeater<T>> repeater,
                                                                int delay) {
        // The wait grows by this step: 1000 gives 1000, 2000, 3000 ms.
        repeater->BaseDelay = delay;
        return repeater;
    }
    template <class T>
    static std::shared_ptr<IncrementalRepeater<T>> SetMaxDelay(std::shared_ptr<IncrementalRepeater<T>> repeater,
                                                               int delay) {
        // With a base of 1000 and a cap of 2500 the waits are 1000, 2000, 2500, 2500 ms; 0 or less
        // means no cap.
        repeater->MaxDelay = delay;
        return repeater;
    }
    template <class T>
    static std::shared_ptr<IncrementalRepeater<T>> SetMaxAttempts(std::shared_ptr<IncrementalRepeater<T>> repeater,
                                                                  int maxAttempts) {
        repeater->MaxAttempts = maxAttempts;
        return repeater;
    }
    // No attempt limit: bounded only by the cancellation token.
    template <class T>
    static std::shared_ptr<IncrementalRepeater<T>> MakeInfinity(std::shared_ptr<IncrementalRepeater<T>> repeater) {
        // The waits still grow with each attempt, so an endless repeater usually wants SetMaxDelay
        // as well.
        repeater->MaxAttempts = 0;
        return repeater;
    }
};

class InternetReachabilityWaiterExtensions {
public:
    template <class T>
    static std::shared_ptr<InternetReachabilityWaiter<T>>
    AddInternetReachabilityWaiter(std::shared_ptr<IHttpOperation<T>> operation) {
        // The waiter calls shared_from_this when it is sent, so it must be owned by a shared
        // pointer, as it is here.
        return std::make_shared<InternetReachabilityWaiter<T>>(std::move(operation));
    }
};

} // namespace Http
