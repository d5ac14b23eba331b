#pragma once
// IHttpClient: a client with default headers that makes GET and file-download requests.

#include "runtime/OrderedMap.h"

#include <memory>
#include <string>

namespace Http {

class IHttpGetRequest;
class IHttpDownloadFileRequest;

using HttpFieldMap = Runtime::OrderedMap<std::string, std::string>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // The default headers, copied into every endpoint-relative request when it is made.
    virtual HttpFieldMap& Headers() = 0;
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                                   const std::string& outputPath) = 0;
};

} // namespace Http
