#pragma once
// DownloadFileRequest: one entry of a DownloadingQueue: the address, the target file, the last known tag and the
// caller's token, with the task that the queue ends. The caller's token only ends the task as cancelled; the
// transfer itself still happens at the request's turn. The first of the TrySet* calls wins.
//
// Thread: the main thread (the token's callback may come from the cancelling thread; the task is thread-safe).

#include "monetization/http/DownloadFileResponse.h"
#include "runtime/CancellationToken.h"
#include "runtime/CancellationTokenRegistration.h"
#include "runtime/TaskCompletionSource.h"

#include <exception>
#include <optional>
#include <string>

namespace Http {

class DownloadFileRequest {
public:
    DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag,
                        Runtime::CancellationToken cancellationToken);
    ~DownloadFileRequest();
    DownloadFileRequest(const DownloadFileRequest&) = delete;
    DownloadFileRequest& operator=(const DownloadFileRequest&) = delete;

    const std::string& Url() const noexcept { return url_; }
    const std::string& Path() const noexcept { return path_; }
    const std::optional<std::string>& ETag() const noexcept { return eTag_; }
    const Runtime::CancellationToken& CancellationToken() const noexcept { return cancellationToken_; }
    Runtime::Task<DownloadFileResponse> Task() const { return completion_.Task(); }

    bool TrySetResult(DownloadFileResponse response) const { return completion_.TrySetResult(std::move(response)); }
    bool TrySetCanceled() const { return completion_.TrySetCanceled(); }
    bool TrySetException(std::exception_ptr exception) const {
        return completion_.TrySetException(std::move(exception));
    }

private:
    std::string url_;
    std::string path_;
    std::optional<std::string> eTag_;
    Runtime::CancellationToken cancellationToken_;
    Runtime::TaskCompletionSource<DownloadFileResponse> completion_;
    Runtime::CancellationTokenRegistration registration_;
};

} // namespace Http
