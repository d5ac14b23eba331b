#pragma once
// IHttpOperation<T>: something that can be sent and answers with a response of type T (an IHttpResponse);
// IHttpPolicy<T>: an operation that wraps another one (the repeaters and the reachability waiter).

#include "monetization/http/IHttpResponse.h"
#include "runtime/CancellationToken.h"
#include "runtime/Task.h"

#include <memory>
#include <type_traits>

namespace Http {

template <class T> class IHttpOperation {
    static_assert(std::is_base_of_v<IHttpResponse, T>, "an HTTP operation answers with a response type");

public:
    virtual ~IHttpOperation() = default;
    virtual Runtime::Task<std::shared_ptr<T>> SendAsync(Runtime::CancellationToken cancellationToken) = 0;
};

template <class T> class IHttpPolicy : public IHttpOperation<T> {};

} // namespace Http
