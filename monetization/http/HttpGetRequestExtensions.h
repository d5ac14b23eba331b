#pragma once
// HttpGetRequestExtensions: the conditional GET. The tag (kept without quotes) is sent in double quotes; a weak
// tag (W/"x") already carries its own and is sent as it is; no tag gives "" (a tag that matches nothing).

#include "monetization/http/IHttpRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace Http {

class HttpGetRequestExtensions {
public:
    static std::shared_ptr<IHttpGetRequest> IfNonMatch(std::shared_ptr<IHttpGetRequest> request,
                                                       const std::optional<std::string>& eTag) {
        const std::string tag = eTag.value_or("");
        const bool weak = tag.rfind("W/", 0) == 0;
        request->Headers().Insert("If-None-Match", weak ? tag : "\"" + tag + "\"");
        return request;
    }
};

} // namespace Http
