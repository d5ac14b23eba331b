#pragma once
// IHttpRequest<T>: an operation with its client, header fields, query parameters and address;
// IHttpGetRequest and IHttpDownloadFileRequest are its two forms.

#include "monetization/http/IHttpClient.h"
#include "monetization/http/IHttpOperation.h"
#include "monetization/http/IHttpResponse.h"

#include <string>

namespace Http {

template <class T> class IHttpRequest : public IHttpOperation<T> {
public:
    virtual IHttpClient& HttpClient() const = 0;
    virtual HttpFieldMap& Headers() = 0;
    virtual HttpFieldMap& Parameters() = 0;
    virtual const std::string& Url() const = 0;
};

class IHttpGetRequest : public IHttpRequest<IHttpGetResponse> {};

class IHttpDownloadFileRequest : public IHttpRequest<IHttpDownloadFileResponse> {
public:
    virtual const std::string& OutputPath() const = 0;
};

} // namespace Http
