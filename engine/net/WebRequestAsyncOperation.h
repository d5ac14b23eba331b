#pragma once
// What WebRequest::SendWebRequest returns: the running send, to poll or to be told about. Owned by its
// request and valid as long as the request object lives.
//
// Thread: the thread that owns the request, the main thread (see WebRequest.h).

#include "runtime/Event.h"

namespace Engine {

class WebRequest;

class WebRequestAsyncOperation {
public:
    WebRequestAsyncOperation(const WebRequestAsyncOperation&) = delete;
    WebRequestAsyncOperation& operator=(const WebRequestAsyncOperation&) = delete;

    // True once the request is done, and after it was disposed (the operation is over either way).
    bool isDone() const;
    // The request's downloadProgress (1 after Dispose).
    float progress() const;
    WebRequest& webRequest() const noexcept { return request_; }

    // Raised once, on the main thread at the first frame after isDone turned true (an abort included), when
    // the request was sent on the main thread of a running Loop; never after the request was disposed. A handler added
    // after the raise is not called. The raise is guarded as every engine call into game code is: a handler's error is
    // logged and ends that raise.
    Runtime::Event<WebRequestAsyncOperation&> completed;

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(WebRequest& request) : request_(request) {}

    WebRequest& request_;
};

} // namespace Engine
