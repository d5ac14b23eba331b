#pragma once
// Web requests: GET requests over HTTP and HTTPS (libcurl, certificates always verified against the system's
// CA bundle, redirects followed within http and https), and the same interface over local files for
// file:// and jar:file:// URLs (detail/LocalUrl.h gives the mapping of package paths to the streaming
// assets). A local file that can be read answers like a server: result Success, responseCode 200, no header
// fields. A local file that cannot be read (missing, a directory, no permission, a refused URL) is a
// ConnectionError with responseCode 0, as a server that cannot be reached would be.
//
// The module's other types are listed in Net.h.
//
// A request is made, given its headers and time-out, sent once, polled (isDone, each frame or in a loop with
// short sleeps; it turns true without the main thread doing anything else), read, and disposed. Results:
//   - Success: a complete response with a status below 400. Redirects are followed (at most 32, and only to
//     http and https); the status, fields and body are then those of the last response.
//   - ProtocolError: a complete response with a status of 400 or more; `error` is its status line, and the
//     body (and the file of a file download) is kept as received.
//   - ConnectionError: no complete response (refused, unresolved, TLS failure, time-out, cut off, aborted);
//     the body is dropped.
//   - DataProcessingError: the response arrived but its body could not be stored (the output file could not
//     be created or written).
// A file download writes to a temporary file next to the target and renames it over the target only when a
// complete response has arrived, so the target never holds part of a body: after any failure it is as it was
// before. A 304 answer has no body and says that the copy on disk is current, so it leaves the target as it
// is as well.
//
// Time limits: no request waits forever on a server that accepts and never answers, or that trickles. Every
// network transfer has three limits, DefaultTimeouts() unless set otherwise: `connect` to open the connection
// (TCP and TLS), `noProgress` during which not a byte arrives, and `total` for the whole transfer, which a
// request's own SetTimeout replaces. Each ends the transfer as a ConnectionError "Request timeout: ...". The
// defaults suit a phone on a poor mobile network: 15 s to connect, 30 s without progress, 5 minutes in all.
//
// Body limit: SetMaxBodyBytes bounds what a response may bring; a larger body (announced or arriving) ends the
// transfer as soon as it passes the limit, with DataProcessingError, so a hostile server costs no more memory or
// disk than the limit. 0, the default, is no limit.
//
// Threads: every transfer runs on one worker thread of the engine (detail/TransferWorker.h); the request
// object itself belongs to the thread that uses it, the main thread. The worker publishes the outcome under
// a lock, and the request reads it only after it has seen the transfer done. The `completed` event is raised
// on the main thread by the running Loop, in its MainThreadDispatch phase, at the first frame after the
// request is done (detail/CompletionPump.h); a request sent with no Loop running, or from another thread, is
// not announced and is polled instead. After Dispose nothing is raised any more, and a transfer still running
// is stopped; the worker keeps its own reference to what it still touches, so disposing at any moment is
// safe. At the process's exit the worker is stopped and joined.

#include "engine/net/HeaderMap.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace Net::Detail {
class CompletionPump;
class Transfer;
} // namespace Net::Detail

class DownloadHandler;
class WebRequestAsyncOperation;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    // Lets the factories use make_shared while nobody else can construct a request.
    class Key {
        friend class WebRequest;
        explicit Key() = default;
    };

public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // A GET request whose body is kept in memory (downloadHandler()->text(), data()).
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A GET request whose body is written to the file at `outputPath` (its directory must exist).
    static std::shared_ptr<WebRequest> GetToFile(std::string url, std::string outputPath);

    WebRequest(Key key, std::string url, std::optional<std::string> outputPath);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const noexcept { return url_; }
    const std::string& method() const noexcept;

    // Sets a request header field, replacing an earlier value of the same name (letter case aside). Only
    // before the send: afterwards Runtime::InvalidOperationError. A name that is not an HTTP token, or a value
    // with a line break or NUL (which would smuggle in further fields), is a Runtime::ArgumentError.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;

    // Seconds the whole transfer may take before it fails with "Request timeout"; 0 (the default) leaves the
    // default total limit (DefaultTimeouts). Negative: Runtime::ArgumentOutOfRangeError ("value"). Only before
    // the send.
    int timeout() const noexcept { return timeout_; }
    void SetTimeout(int seconds);

    // The time limits every request starts with (see the header); any thread. Tests shorten them.
    struct Timeouts {
        std::chrono::milliseconds connect{std::chrono::seconds(15)};
        std::chrono::milliseconds noProgress{std::chrono::seconds(30)};
        std::chrono::milliseconds total{std::chrono::minutes(5)};
    };
    static Timeouts DefaultTimeouts();
    // Limits of zero or less are refused with Runtime::ArgumentOutOfRangeError ("timeouts").
    static void SetDefaultTimeouts(const Timeouts& timeouts);

    // The most bytes the response body may have; 0 (the default) is no limit. Only before the send.
    std::uint64_t maxBodyBytes() const noexcept { return maxBodyBytes_; }
    void SetMaxBodyBytes(std::uint64_t bytes);

    // Starts the transfer. Once only: a second call is a Runtime::InvalidOperationError.
    WebRequestAsyncOperation& SendWebRequest();

    // The readers below answer "not yet" (false, InProgress, "", 0, no fields, an empty body) until the
    // request is done, and then its outcome. After Dispose they throw Runtime::ObjectDisposedError.
    bool isDone() const;
    Result result() const;
    // "" unless the result is an error.
    const std::string& error() const;
    long responseCode() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const HeaderMap& GetResponseHeaders() const;
    DownloadHandler& downloadHandler() const;
    // 0 before the send, the received share of the announced length while running (0 when none was
    // announced), 1 once done.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;

    // Ends a running transfer at once: isDone turns true with ConnectionError "Request aborted", and
    // `completed` is raised at the next frame as for any other end. Does nothing before the send, after the end or
    // after Dispose.
    void Abort();
    // Stops a running transfer and releases the outcome; nothing is raised from here on. Idempotent; the
    // destructor calls it.
    void Dispose();
    bool isDisposed() const noexcept { return disposed_; }

private:
    friend class DownloadHandler;
    friend class WebRequestAsyncOperation;
    friend class Net::Detail::CompletionPump;

    void ThrowIfDisposed() const;
    // Takes the published outcome into this object once the transfer is done.
    void Pull() const;
    // Raises `completed` once the request is done; true when nothing is left to announce.
    bool PollCompletion();

    std::string url_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    int timeout_ = 0;
    std::uint64_t maxBodyBytes_ = 0;
    std::unique_ptr<DownloadHandler> downloadHandler_;
    std::unique_ptr<WebRequestAsyncOperation> operation_;
    bool disposed_ = false;
    bool announced_ = false;

    // Filled by Pull.
    mutable std::shared_ptr<Net::Detail::Transfer> transfer_;
    mutable bool done_ = false;
    mutable Result result_ = Result::InProgress;
    mutable std::string error_;
    mutable long responseCode_ = 0;
    mutable HeaderMap responseHeaders_;
    mutable std::uint64_t downloadedBytes_ = 0;
};

} // namespace Engine
