#pragma once
// HttpResponseExtensions: a response header by name (letter case aside).

#include "monetization/http/IHttpResponse.h"

#include <optional>
#include <string>

namespace Http {

class HttpResponseExtensions {
public:
    static std::optional<std::string> GetHeader(const IHttpResponse& response, const std::string& key) {
        const auto found = response.Headers().find(key);
        return found != response.Headers().end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
};

} // namespace Http
