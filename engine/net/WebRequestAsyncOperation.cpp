/*
 * Both getters test isDisposed first, so a disposed request is never asked for its state or
 * progress.
 */
#include "engine/net/WebRequestAsyncOperation.h"

#include "engine/net/WebRequest.h"

namespace Engine {

bool WebRequestAsyncOperation::isDone() const {
    return request_.isDisposed() || request_.isDone();
}

float WebRequestAsyncOperation::progress() const {
    return request_.isDisposed() ? 1.0F : request_.downloadProgress();
}

} // namespace Engine
