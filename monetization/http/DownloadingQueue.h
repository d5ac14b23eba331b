#pragma once
// DownloadingQueue: downloads files one after another through an IHttpClient. Each download is conditional on
// the request's tag (If-None-Match, unquoted) and wrapped in a uniform repeater with its defaults (two sends,
// 1000 ms apart, for answers of 400 and more). A request ends with (200, the file, the tag), (304, none, the
// tag), or (code, none, none); a cancellation marks it cancelled and any other error fails it; the worker goes
// on with the next request. When the worker's token is cancelled, every request still queued is cancelled
// without a send. Files follow EngineHttpClient: only a success replaces the target, so the last good copy is
// never lost.
//
// A cancelled execution token stays cancelled: every later Enqueue cancels what is queued at once, until
// SetExecutionCancellationToken gives a fresh one. Thread: the main thread.

#include "monetization/http/DownloadFileRequest.h"
#include "monetization/http/IHttpClient.h"

#include <deque>
#include <memory>

namespace Http {

class DownloadingQueue : public std::enable_shared_from_this<DownloadingQueue> {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : httpClient_(std::move(httpClient)) {}

    // Appends the request and starts the worker when it is not running.
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    // The token of the worker's next start; a running worker keeps its own.
    void SetExecutionCancellationToken(Runtime::CancellationToken cancellationToken) {
        executionCancellationToken_ = std::move(cancellationToken);
    }
    bool InProgress() const noexcept { return inProgress_; }
    // The worker; callers normally reach it through Enqueue.
    Runtime::Task<void> ExecuteAsync(Runtime::CancellationToken cancellationToken);

private:
    static Runtime::Task<void> Run(std::shared_ptr<DownloadingQueue> self,
                                   Runtime::CancellationToken cancellationToken);
    static Runtime::Task<void> Download(std::shared_ptr<IHttpClient> client,
                                        std::shared_ptr<DownloadFileRequest> request,
                                        Runtime::CancellationToken cancellationToken);

    std::shared_ptr<IHttpClient> httpClient_;
    std::deque<std::shared_ptr<DownloadFileRequest>> queue_;
    Runtime::CancellationToken executionCancellationToken_;
    bool inProgress_ = false;
};

} // namespace Http
