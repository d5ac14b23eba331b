#pragma once
// HttpDownloadFileRequestExtensions: the conditional download; the tag is sent unchanged, no tag sends no header.

#include "monetization/http/IHttpRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace Http {

class HttpDownloadFileRequestExtensions {
public:
    static std::shared_ptr<IHttpDownloadFileRequest> IfNonMatch(std::shared_ptr<IHttpDownloadFileRequest> request,
                                                                const std::optional<std::string>& eTag) {
        if (eTag) {
            request->Headers().Insert("If-None-Match", *eTag);
        }
        return request;
    }
};

} // namespace Http
