/*
 * A worker coroutine takes requests from the front of a queue and finishes each download before it
 * starts the next. Enqueue starts the worker when inProgress_ is false, and Run clears that flag
 * as its last step. Outcomes travel through each request's own task, so a failed download does not
 * stop the worker.
 */
#include "monetization/http/DownloadingQueue.h"

#include "monetization/http/HttpDownloadFileRequestExtensions.h"
#include "monetization/http/HttpResponseCode.h"
#include "monetization/http/IHttpRequest.h"
#include "monetization/http/RepeaterExtensions.h"
#include "runtime/Errors.h"

namespace Http {

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue_.push_back(std::move(request));
    if (!inProgress_) {
        // Not awaited: each request's own task reports its outcome.
        (void)ExecuteAsync(executionCancellationToken_);
    }
}

Runtime::Task<void> DownloadingQueue::ExecuteAsync(Runtime::CancellationToken cancellationToken) {
    // Set before anything is awaited, so a second Enqueue in the same moment starts no second worker.
    inProgress_ = true;
    // The coroutine owns a share of the queue, so the worker outlives the last outside pointer;
    // the queue must itself be held by a shared_ptr.
    return Run(shared_from_this(), std::move(cancellationToken));
}

Runtime::Task<void> DownloadingQueue::Download(std::shared_ptr<IHttpClient> client,
                                               std::shared_ptr<DownloadFileRequest> request,
                                               Runtime::CancellationToken cancellationToken) {
    // Nothing may escape from here: an error thrown into Run would skip the reset of inProgress_,
    // and later Enqueue calls would start no worker.
    try {
        auto download = HttpDownloadFileRequestExtensions::IfNonMatch(
            client->DownloadFile(request->Url(), request->Path()), request->ETag());
        auto repeater = UniformRepeaterExtensions::AddUniformRepeater<IHttpDownloadFileResponse>(download);
        const std::shared_ptr<IHttpDownloadFileResponse> response = co_await repeater->SendAsync(cancellationToken);
        const int code = response->ResponseCode();
        if (code == HttpResponseCode::Ok) {
            request->TrySetResult(DownloadFileResponse(code, response->OutputPath(), response->ETag()));
        } else if (code == HttpResponseCode::NotModified) {
            request->TrySetResult(DownloadFileResponse(code, std::nullopt, response->ETag()));
        } else {
            request->TrySetResult(DownloadFileResponse(code, std::nullopt, std::nullopt));
        }
    } catch (const Runtime::OperationCanceledError&) {
        request->TrySetCanceled();
    } catch (...) {
        request->TrySetException(std::current_exception());
    }
}

Runtime::Task<void> DownloadingQueue::Run(std::shared_ptr<DownloadingQueue> self,
                                          Runtime::CancellationToken cancellationToken) {
    while (!self->queue_.empty() && !cancellationToken.IsCancellationRequested()) {
        std::shared_ptr<DownloadFileRequest> request = self->queue_.front();
        self->queue_.pop_front();
        co_await Download(self->httpClient_, request, cancellationToken);
    }
    // Finds requests only after a cancellation, since the loop above otherwise stops on an empty
    // queue.
    while (!self->queue_.empty()) {
        self->queue_.front()->TrySetCanceled();
        self->queue_.pop_front();
    }
    // No await lies between the last check for an empty queue and this reset, so no request is
    // left waiting without a worker.
    self->inProgress_ = false;
}

} // namespace Http
