/*
 * Turns URLs, headers and query parameters into engine web requests and their outcomes into
 * response objects. Get and DownloadFile only prepare a request; SendAsync starts a coroutine that
 * builds the web request, passes it to the shared Send for headers, polling and errors, then reads
 * the response headers. Cleanup hangs on local objects in those coroutines, so it runs on success,
 * error and cancellation alike. A download also moves its received file into place before that
 * cleanup.
 */
#include "monetization/http/EngineHttpClient.h"

#include "engine/files/AtomicFile.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "runtime/Delay.h"
#include "runtime/Errors.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Http {

namespace {

// How often a running request is checked: short, since the start-up waits on it; a check is one flag read.
constexpr std::chrono::milliseconds kPollInterval{5};

// The ranges are spelled out in ASCII, so the result does not depend on the locale, and bytes of
// 0x80 and above are escaped.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEscaped(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Without the unsigned cast, a byte above 0x7F could be negative and index outside kHex. A
        // space (0x20) becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4U]);
            out.push_back(kHex[c & 0x0FU]);
        }
    }
}

// Failure is reported through the error code instead of an exception, since this is called from a
// destructor; a file that is already gone is an ordinary case.
void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

EngineHttpClient::EngineHttpClient(std::string endpoint) : endpoint_(std::move(endpoint)) {
    // Relative URLs bring their own leading slash: "api//" is stored as "api", so "/v1" completes
    // to "api/v1".
    while (!endpoint_.empty() && endpoint_.back() == '/') {
        endpoint_.pop_back();
    }
}

std::pair<std::string, bool> EngineHttpClient::CompleteUrl(const std::string& url) const {
    if (url.empty()) {
        throw Runtime::ArgumentOutOfRangeError("url");
    }
    if (url.front() == '/') {
        return {endpoint_ + url, true};
    }
    return {url, false};
}

void EngineHttpClient::CopyDefaultHeaders(HttpFieldMap& target) const {
    for (const auto& [key, value] : headers_) {
        target.Insert(key, value);
    }
}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    auto [full, relative] = CompleteUrl(url);
    auto request = std::make_shared<HttpGetRequest>(shared_from_this(), std::move(full));
    // Default headers stay with the client's own endpoint and do not go out to whatever host a
    // full URL names.
    if (relative) {
        CopyDefaultHeaders(request->Headers());
    }
    return request;
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         const std::string& outputPath) {
    auto [full, relative] = CompleteUrl(url);
    auto request = std::make_shared<HttpDownloadFileRequest>(shared_from_this(), std::move(full), outputPath);
    if (relative) {
        CopyDefaultHeaders(request->Headers());
    }
    return request;
}

// With a parameter k of "a b", "/p" becomes "/p?k=a%20b" and "/p?x=1" becomes "/p?x=1&k=a%20b".
// The address itself is not escaped, so the caller must pass it ready for use.
std::string EngineHttpClient::BuildUrl(const std::string& url, const HttpFieldMap& parameters) {
    if (parameters.IsEmpty()) {
        return url;
    }
    std::string result = url;
    result.push_back(url.find('?') == std::string::npos ? '?' : '&');
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) {
            result.push_back('&');
        }
        first = false;
        AppendEscaped(key, result);
        result.push_back('=');
        AppendEscaped(value, result);
    }
    return result;
}

// Expects a map that ReadResponseHeaders has already cleaned. A tag sent as "" is present but
// empty, which differs from no tag.
std::optional<std::string> EngineHttpClient::ReadETag(const Engine::HeaderMap& headers) {
    const auto found = headers.find("ETag");
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

Engine::HeaderMap EngineHttpClient::ReadResponseHeaders(const Engine::WebRequest& request) {
    Engine::HeaderMap headers = request.GetResponseHeaders();
    const auto found = headers.find("ETag");
    if (found != headers.end()) {
        std::string& tag = found->second;
        const bool weak = tag.rfind("W/", 0) == 0;
        const std::string_view opaque = std::string_view(tag).substr(weak ? 2 : 0);
        // The second quote must be the last character. "abc" passes and loses its quotes below;
        // "a", "b" has its second quote at index 2, fails, and is dropped. A bare abc also fails
        // but is kept, as it holds no quote or comma.
        const bool quoted = opaque.size() >= 2 && opaque.front() == '"' && opaque.back() == '"' &&
                            opaque.find('"', 1) == opaque.size() - 1;
        if (quoted && !weak) {
            // A strong tag travels without its quotes; a weak tag (W/"x") keeps its form.
            tag = std::string(opaque.substr(1, opaque.size() - 2));
        } else if (!quoted && (weak || tag.find_first_of("\",") != std::string::npos)) {
            // Two fields joined, or quotes that do not enclose one tag: no tag at all.
            headers.erase(found);
        }
    }
    return headers;
}

// The headers are taken by value, so the coroutine works on its own copy while the request object
// stays free to change.
Runtime::Task<int> EngineHttpClient::HttpRequest::Send(std::shared_ptr<Engine::WebRequest> request,
                                                       HttpFieldMap headers,
                                                       Runtime::CancellationToken cancellationToken) {
    for (const auto& [key, value] : headers) {
        request->SetRequestHeader(key, value);
    }
    request->SendWebRequest();
    try {
        // At least one wait, even for a request that is already done: the answer always comes later, on the
        // caller's dispatch context, never inside the call that sent it.
        do {
            co_await Runtime::Delay(kPollInterval, cancellationToken);
        } while (!request->isDone());
    } catch (...) {
        // Leaving the loop early, as a cancellation does, would otherwise abandon a transfer that
        // is still running.
        request->Abort();
        throw;
    }
    const auto result = request->result();
    if (result == Engine::WebRequest::Result::ConnectionError ||
        result == Engine::WebRequest::Result::DataProcessingError) {
        throw Runtime::Error("Network or http exception");
    }
    co_return static_cast<int>(request->responseCode());
}

Runtime::Task<std::shared_ptr<IHttpGetResponse>>
EngineHttpClient::HttpGetRequest::SendAsync(Runtime::CancellationToken cancellationToken) {
    // The coroutine holds the request through a shared_ptr, so the caller may drop its own pointer
    // while the send is under way.
    return Run(shared_from_this(), std::move(cancellationToken));
}

Runtime::Task<std::shared_ptr<IHttpGetResponse>>
EngineHttpClient::HttpGetRequest::Run(std::shared_ptr<HttpGetRequest> self,
                                      Runtime::CancellationToken cancellationToken) {
    // The address, parameters and body limit are read at each send, so changes made after Get()
    // still count, and a repeater can send the same object again.
    auto request = Engine::WebRequest::Get(BuildUrl(self->url_, self->parameters_));
    request->SetMaxBodyBytes(self->httpClient_->MaxBodyBytes());
    // Declared after the request, so it is destroyed first, while its reference is still valid.
    // The response below is built before that, so the body is read ahead of Dispose.
    struct Disposer {
        Engine::WebRequest& request;
        ~Disposer() { request.Dispose(); }
    } disposer{*request};
    const int code = co_await Send(request, self->headers_, std::move(cancellationToken));
    co_return std::make_shared<HttpGetResponse>(code, ReadResponseHeaders(*request), request->downloadHandler().text());
}

Runtime::Task<std::shared_ptr<IHttpDownloadFileResponse>>
EngineHttpClient::HttpDownloadFileRequest::SendAsync(Runtime::CancellationToken cancellationToken) {
    return Run(shared_from_this(), std::move(cancellationToken));
}

Runtime::Task<std::shared_ptr<IHttpDownloadFileResponse>>
EngineHttpClient::HttpDownloadFileRequest::Run(std::shared_ptr<HttpDownloadFileRequest> self,
                                               Runtime::CancellationToken cancellationToken) {
    // "data.bin" is received as "data.bin.partial". The name depends only on the target, so two
    // downloads to one target must not overlap.
    const std::string partial = PartialPath(self->outputPath_);
    auto request = Engine::WebRequest::GetToFile(BuildUrl(self->url_, self->parameters_), partial);
    request->SetMaxBodyBytes(self->httpClient_->MaxBodyBytes());
    // The request is disposed before its file is removed. After a successful replace there is
    // nothing left to remove; after a failure the next attempt finds no remains.
    struct Cleanup {
        Engine::WebRequest& request;
        std::string partial;
        ~Cleanup() {
            request.Dispose();
            RemoveQuietly(partial);
        }
    } cleanup{*request, partial};
    const int code = co_await Send(request, self->headers_, std::move(cancellationToken));
    Engine::HeaderMap headers = ReadResponseHeaders(*request);
    // A success answer that left no file on disk does not touch the target.
    if (code >= 200 && code < 300 && std::filesystem::exists(partial)) {
        // A reader sees the old file or the new one, never a mix, and the rename survives a power loss.
        Engine::AtomicFile::Replace(partial, self->outputPath_);
    }
    // The output path is set for every status, so callers must check the code before they take the
    // file as new.
    co_return std::make_shared<HttpDownloadFileResponse>(code, std::move(headers), self->outputPath_);
}

} // namespace Http
