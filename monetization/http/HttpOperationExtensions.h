#pragma once
// HttpOperationExtensions: sending without a cancellation token.

#include "monetization/http/IHttpOperation.h"

namespace Http {

class HttpOperationExtensions {
public:
    template <class T> static Runtime::Task<std::shared_ptr<T>> SendAsync(IHttpOperation<T>& operation) {
        return operation.SendAsync(Runtime::CancellationToken::None());
    }
};

} // namespace Http
