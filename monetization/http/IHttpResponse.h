#pragma once
// The answers of the HTTP layer: IHttpResponse (status and header fields), IHttpGetResponse (the body as text)
// and IHttpDownloadFileResponse (the file the body went to). Header names are compared without regard to letter
// case (HTTP/2 servers send them in lower case).

#include "engine/net/HeaderMap.h"

#include <optional>
#include <string>

namespace Http {

class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;
    virtual int ResponseCode() const = 0;
    virtual const Engine::HeaderMap& Headers() const = 0;
};

class IHttpGetResponse : public IHttpResponse {
public:
    // The entity tag of the answer without its surrounding quotes; none without an "ETag" field.
    virtual std::optional<std::string> ETag() const = 0;
    virtual const std::optional<std::string>& Body() const = 0;
};

class IHttpDownloadFileResponse : public IHttpResponse {
public:
    virtual std::optional<std::string> ETag() const = 0;
    // Always the request's output path, also when the answer left no file there.
    virtual const std::string& OutputPath() const = 0;
};

} // namespace Http
