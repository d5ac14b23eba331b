#pragma once
// EngineHttpClient: the HTTP client over the engine's web requests (engine/net/WebRequest.h: libcurl, TLS
// certificates always verified). A client has a base address (`Endpoint`, stored without trailing slashes) and
// default headers; a URL that begins with "/" is relative to the endpoint and carries the default headers as
// they stand when the request is made, any other URL is used unchanged and carries none.
//
// Sending: each send makes its own web request, sets the request's headers, polls it every 100 ms with a delay
// that observes the cancellation token, and disposes it at the end. A cancellation aborts the transfer and
// reaches the caller as OperationCanceledError; an answer without any HTTP response is the error "Network or
// http exception"; an HTTP error status is an ordinary response.
//
// Body limit: SetMaxBodyBytes bounds the body of every response the client's requests take in (0, the
// default, is none); a larger body ends its transfer as it passes the limit, as an answer without a response.
//
// Query parameters are percent-encoded (names and values) and appended with "?", or with "&" when the address
// already holds a query.
//
// Entity tags: a response's ETag is its "ETag" field (found whatever the letter case of the name) with one pair
// of surrounding double quotes removed; a weak tag (W/"x") is kept as it came, so it can be sent back intact. A
// field that is not one tag (the field sent twice, whose values the engine joins with ", ", or stray quotes) is
// no tag: the response then reads as untagged rather than storing a value no server ever gave.
//
// File downloads never destroy the last good copy: the body goes to a temporary file beside the target, which
// replaces the target atomically only for a success answer (2xx). A 304 keeps the current file (it is up to
// date); an error status or a failed transfer leaves the target as it was.
//
// Clients are made with std::make_shared (requests keep their client alive). Thread: the main thread, whose
// dispatch context the polling delays run on.

#include "monetization/http/IHttpClient.h"
#include "monetization/http/IHttpRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Http {

class EngineHttpClient : public IHttpClient, public std::enable_shared_from_this<EngineHttpClient> {
public:
    class HttpRequest;
    class HttpGetRequest;
    class HttpDownloadFileRequest;
    class HttpGetResponse;
    class HttpDownloadFileResponse;

    explicit EngineHttpClient(std::string endpoint);

    const std::string& Endpoint() const noexcept { return endpoint_; }
    // The body limit of the requests made from now on (see the header).
    std::uint64_t MaxBodyBytes() const noexcept { return maxBodyBytes_; }
    void SetMaxBodyBytes(std::uint64_t bytes) noexcept { maxBodyBytes_ = bytes; }
    HttpFieldMap& Headers() override { return headers_; }
    // An empty URL is an ArgumentOutOfRangeError ("url").
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                           const std::string& outputPath) override;

    // The URL with the request's parameters appended (see the header comment).
    static std::string BuildUrl(const std::string& url, const HttpFieldMap& parameters);
    // The response's header map with the "ETag" value unquoted (see the header comment).
    static Engine::HeaderMap ReadResponseHeaders(const Engine::WebRequest& request);
    static std::optional<std::string> ReadETag(const Engine::HeaderMap& headers);

private:
    // The full URL and whether it was endpoint-relative.
    std::pair<std::string, bool> CompleteUrl(const std::string& url) const;
    void CopyDefaultHeaders(HttpFieldMap& target) const;

    std::string endpoint_;
    HttpFieldMap headers_;
    std::uint64_t maxBodyBytes_ = 0;
};

class EngineHttpClient::HttpRequest {
public:
    HttpRequest(std::shared_ptr<EngineHttpClient> httpClient, std::string url)
        : httpClient_(std::move(httpClient)), url_(std::move(url)) {}
    virtual ~HttpRequest() = default;

protected:
    // Sends `request` with `headers`, polling until it is done; the HTTP status code.
    static Runtime::Task<int> Send(std::shared_ptr<Engine::WebRequest> request, HttpFieldMap headers,
                                   Runtime::CancellationToken cancellationToken);

    std::shared_ptr<EngineHttpClient> httpClient_;
    HttpFieldMap headers_;
    HttpFieldMap parameters_;
    std::string url_;
};

class EngineHttpClient::HttpGetRequest final : public HttpRequest,
                                               public IHttpGetRequest,
                                               public std::enable_shared_from_this<HttpGetRequest> {
public:
    using HttpRequest::HttpRequest;
    IHttpClient& HttpClient() const override { return *httpClient_; }
    HttpFieldMap& Headers() override { return headers_; }
    HttpFieldMap& Parameters() override { return parameters_; }
    const std::string& Url() const override { return url_; }
    Runtime::Task<std::shared_ptr<IHttpGetResponse>> SendAsync(Runtime::CancellationToken cancellationToken) override;

private:
    static Runtime::Task<std::shared_ptr<IHttpGetResponse>> Run(std::shared_ptr<HttpGetRequest> self,
                                                                Runtime::CancellationToken cancellationToken);
};

class EngineHttpClient::HttpDownloadFileRequest final : public HttpRequest,
                                                        public IHttpDownloadFileRequest,
                                                        public std::enable_shared_from_this<HttpDownloadFileRequest> {
public:
    HttpDownloadFileRequest(std::shared_ptr<EngineHttpClient> httpClient, std::string url, std::string outputPath)
        : HttpRequest(std::move(httpClient), std::move(url)), outputPath_(std::move(outputPath)) {}
    IHttpClient& HttpClient() const override { return *httpClient_; }
    HttpFieldMap& Headers() override { return headers_; }
    HttpFieldMap& Parameters() override { return parameters_; }
    const std::string& Url() const override { return url_; }
    const std::string& OutputPath() const override { return outputPath_; }
    Runtime::Task<std::shared_ptr<IHttpDownloadFileResponse>>
    SendAsync(Runtime::CancellationToken cancellationToken) override;

    // Where the body is received before it replaces the target.
    static std::string PartialPath(const std::string& outputPath) { return outputPath + ".partial"; }

private:
    static Runtime::Task<std::shared_ptr<IHttpDownloadFileResponse>> Run(std::shared_ptr<HttpDownloadFileRequest> self,
                                                                         Runtime::CancellationToken cancellationToken);

    std::string outputPath_;
};

class EngineHttpClient::HttpGetResponse final : public IHttpGetResponse {
public:
    HttpGetResponse(int responseCode, Engine::HeaderMap headers, std::optional<std::string> body)
        : responseCode_(responseCode), headers_(std::move(headers)), body_(std::move(body)) {}
    std::optional<std::string> ETag() const override { return ReadETag(headers_); }
    const std::optional<std::string>& Body() const override { return body_; }
    int ResponseCode() const override { return responseCode_; }
    const Engine::HeaderMap& Headers() const override { return headers_; }

private:
    int responseCode_;
    Engine::HeaderMap headers_;
    std::optional<std::string> body_;
};

class EngineHttpClient::HttpDownloadFileResponse final : public IHttpDownloadFileResponse {
public:
    HttpDownloadFileResponse(int responseCode, Engine::HeaderMap headers, std::string outputPath)
        : responseCode_(responseCode), headers_(std::move(headers)), outputPath_(std::move(outputPath)) {}
    std::optional<std::string> ETag() const override { return ReadETag(headers_); }
    const std::string& OutputPath() const override { return outputPath_; }
    int ResponseCode() const override { return responseCode_; }
    const Engine::HeaderMap& Headers() const override { return headers_; }

private:
    int responseCode_;
    Engine::HeaderMap headers_;
    std::string outputPath_;
};

} // namespace Http
