/*
 * Ties the caller's token to the request's task for as long as the request lives.
 */
#include "monetization/http/DownloadFileRequest.h"

namespace Http {

DownloadFileRequest::DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag,
                                         Runtime::CancellationToken cancellationToken)
    : url_(std::move(url)), path_(std::move(path)), eTag_(std::move(eTag)),
      cancellationToken_(std::move(cancellationToken)) {
    if (cancellationToken_.CanBeCanceled()) {
        // The callback holds its own copy of the completion source and never touches the request
        // itself.
        registration_ = cancellationToken_.Register([completion = completion_] { completion.TrySetCanceled(); });
    }
}

DownloadFileRequest::~DownloadFileRequest() {
    registration_.Dispose();
}

} // namespace Http
