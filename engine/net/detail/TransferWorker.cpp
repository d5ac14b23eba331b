#include "engine/net/detail/TransferWorker.h"

#include "engine/files/FileDescriptor.h"
#include "engine/files/SystemError.h"
#include "engine/net/detail/FileSink.h"
#include "engine/net/detail/ResponseHeaderParser.h"
#include "engine/net/detail/Transfer.h"

#include "runtime/Errors.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Engine::Net::Detail {

namespace {

using Result = WebRequest::Result;

// How long the worker sleeps in the multi handle's poll when nothing happens; a submit or an abort wakes it
// at once, so this only bounds how long an idle thread stays blocked in one call.
constexpr int kPollMilliseconds = 1000;
// Redirects followed before a request fails.
constexpr long kRedirectLimit = 32;
// The piece size of local file reads.
constexpr std::size_t kLocalChunk = std::size_t{64} * 1024;

std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

// A short statement of what went wrong, followed by libcurl's details when it gave any.
std::string DescribeCurlError(CURLcode code, const char* details) {
    std::string summary;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        summary = "Cannot resolve destination host";
        break;
    case CURLE_COULDNT_CONNECT:
        summary = "Cannot connect to destination host";
        break;
    case CURLE_OPERATION_TIMEDOUT:
        summary = "Request timeout";
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        summary = "Unable to complete SSL connection";
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
        summary = "Unsupported protocol";
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        summary = "Redirect limit exceeded";
        break;
    case CURLE_URL_MALFORMAT:
        summary = "Malformed URL";
        break;
    default:
        summary = curl_easy_strerror(code);
        break;
    }
    if (details != nullptr && details[0] != '\0') {
        std::string text(details);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        return fmt::format("{}: {}", summary, text);
    }
    return summary;
}

std::string BodyTooLarge(std::uint64_t limit) {
    return fmt::format("The response body is larger than the {} bytes this request accepts", limit);
}

TransferOutcome Failure(Result result, std::string error) {
    TransferOutcome outcome;
    outcome.result = result;
    outcome.error = std::move(error);
    return outcome;
}

// One network transfer while the worker runs it.
struct Active {
    explicit Active(std::shared_ptr<Transfer> t) : transfer(std::move(t)) {}
    ~Active() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
    }
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;

    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<std::uint8_t> body;
    std::optional<FileSink> sink;
    ResponseHeaderParser parser;
    std::string writeError;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
};

// libcurl callbacks. A non-zero (progress) or short (write) answer stops the transfer; both are given once
// the transfer has been published by someone else (aborted), so that it stops without waiting for the next
// pump to take it out.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    const std::size_t bytes = size * count;
    if (active.transfer->isDone()) {
        return 0;
    }
    const std::uint64_t limit = active.transfer->maxBodyBytes;
    if (limit > 0 && active.transfer->receivedBytes.load(std::memory_order_relaxed) + bytes > limit) {
        active.writeError = BodyTooLarge(limit);
        return 0;
    }
    if (active.sink) {
        try {
            active.sink->Write(data, bytes);
        } catch (...) {
            active.writeError = ErrorMessage(std::current_exception());
            return 0;
        }
    } else {
        active.body.insert(active.body.end(), data, data + bytes);
    }
    active.transfer->receivedBytes.fetch_add(bytes, std::memory_order_relaxed);
    return bytes;
}

std::size_t HeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    const std::size_t bytes = size * count;
    active.parser.AddLine(std::string_view(data, bytes));
    return bytes;
}

int Progress(void* user, curl_off_t downloadTotal, curl_off_t /*downloaded*/, curl_off_t /*uploadTotal*/,
             curl_off_t /*uploaded*/) {
    auto& active = *static_cast<Active*>(user);
    if (downloadTotal > 0) {
        active.transfer->expectedBytes.store(downloadTotal, std::memory_order_relaxed);
    }
    return active.transfer->isDone() ? 1 : 0;
}

class CurlWorker final : public TransferWorker {
public:
    CurlWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }

    void Submit(std::shared_ptr<Transfer> transfer) override {
        {
            const std::lock_guard lock(mutex_);
            if (!stopping_) {
                pending_.push_back(std::move(transfer));
                curl_multi_wakeup(multi_);
                return;
            }
        }
        transfer->Publish(AbortedOutcome());
    }

    void Wake() noexcept override {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            curl_multi_wakeup(multi_);
        }
    }

    // Ends the thread: transfers still running or waiting end as aborted. Called once, at exit.
    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            curl_multi_wakeup(multi_);
        }
        thread_.join();
        std::vector<std::shared_ptr<Transfer>> left;
        {
            const std::lock_guard lock(mutex_);
            left.swap(pending_);
        }
        for (const auto& transfer : left) {
            transfer->Publish(AbortedOutcome());
        }
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
        curl_global_cleanup();
    }

private:
    void Run() {
        std::vector<std::shared_ptr<Transfer>> arrived;
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (stopping_) {
                    break;
                }
                arrived.swap(pending_);
            }
            for (auto& transfer : arrived) {
                if (transfer->local) {
                    ReadLocal(*transfer);
                } else {
                    Start(std::move(transfer));
                }
            }
            arrived.clear();
            DropAbandoned();

            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
                if (message->msg == CURLMSG_DONE) {
                    Finish(message->easy_handle, message->data.result);
                }
            }
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        for (auto& active : active_) {
            active->transfer->Publish(AbortedOutcome());
            curl_multi_remove_handle(multi_, active->easy);
        }
        active_.clear();
    }

    void Start(std::shared_ptr<Transfer> transfer) {
        if (transfer->isDone()) {
            return;
        }
        auto active = std::make_unique<Active>(std::move(transfer));
        Transfer& t = *active->transfer;
        if (t.outputPath) {
            try {
                active->sink.emplace(*t.outputPath);
            } catch (...) {
                t.Publish(Failure(Result::DataProcessingError, ErrorMessage(std::current_exception())));
                return;
            }
        }
        active->easy = curl_easy_init();
        if (active->easy == nullptr) {
            active->sink.reset();
            t.Publish(Failure(Result::ConnectionError, "Could not create a network transfer"));
            return;
        }
        CURL* easy = active->easy;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Only the network schemes reach libcurl; local files are served above, and a redirect may never lead
        // to a local file or another protocol.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kRedirectLimit);
        // Certificates are always verified, against the system's CA bundle.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Signals cannot be used for time-outs in a threaded program.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (t.connectTimeout.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.connectTimeout.count()));
        }
        if (t.totalTimeout.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.totalTimeout.count()));
        }
        if (t.noProgressTimeout.count() > 0) {
            // Less than a byte a second for that long (libcurl counts it in whole seconds) is no progress.
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(t.noProgressTimeout).count();
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<std::int64_t>(seconds, 1)));
        }
        if (t.maxBodyBytes > 0) {
            // An announced length above the limit ends the transfer before the body; WriteBody checks the
            // bytes as they arrive, for bodies without a length.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
        }
        for (const auto& [name, value] : t.requestHeaders) {
            // "Name;" is how libcurl is told to send a field with an empty value ("Name:" would remove it).
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            active->headerList = curl_slist_append(active->headerList, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headerList);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HeaderLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, active.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorBuffer.data());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            active->sink.reset();
            t.Publish(Failure(Result::ConnectionError, "Could not start a network transfer"));
            return;
        }
        active_.push_back(std::move(active));
    }

    // Takes out the transfers that the main thread ended (Abort, Dispose); their partial files go with them.
    void DropAbandoned() {
        for (auto it = active_.begin(); it != active_.end();) {
            if ((*it)->transfer->isDone()) {
                curl_multi_remove_handle(multi_, (*it)->easy);
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Finish(CURL* easy, CURLcode code) {
        auto it = active_.begin();
        while (it != active_.end() && (*it)->easy != easy) {
            ++it;
        }
        if (it == active_.end()) {
            return;
        }
        std::unique_ptr<Active> active = std::move(*it);
        active_.erase(it);
        curl_multi_remove_handle(multi_, easy);
        Transfer& t = *active->transfer;
        if (t.isDone()) {
            return;
        }

        TransferOutcome outcome;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
        outcome.headers = active->parser.TakeHeaders();
        if (code == CURLE_OK) {
            outcome.result = outcome.responseCode >= 400 ? Result::ProtocolError : Result::Success;
            if (outcome.result == Result::ProtocolError) {
                outcome.error = active->parser.statusLine().empty() ? fmt::format("HTTP error {}", outcome.responseCode)
                                                                    : active->parser.statusLine();
            }
            outcome.body = std::move(active->body);
            if (active->sink) {
                // A 304 carries no body: it says the copy on disk is current, so that copy is left as it is.
                if (outcome.responseCode == 304) {
                    active->sink->Discard();
                } else {
                    try {
                        active->sink->Commit();
                    } catch (...) {
                        outcome.result = Result::DataProcessingError;
                        outcome.error = ErrorMessage(std::current_exception());
                    }
                }
            }
        } else if (code == CURLE_FILESIZE_EXCEEDED) {
            outcome.result = Result::DataProcessingError;
            outcome.error = BodyTooLarge(t.maxBodyBytes);
        } else if (!active->writeError.empty()) {
            outcome.result = Result::DataProcessingError;
            outcome.error = active->writeError;
        } else {
            outcome.result = Result::ConnectionError;
            outcome.error = DescribeCurlError(code, active->errorBuffer.data());
        }
        // The temporary file goes before the outcome is published, so that a reader who sees the request done
        // never sees the file.
        if (active->sink) {
            active->sink->Discard();
        }
        t.Publish(std::move(outcome));
    }

    void ReadLocal(Transfer& t) {
        if (t.isDone()) {
            return;
        }
        std::optional<FileSink> sink;
        TransferOutcome outcome = ReadLocalInto(t, sink);
        // As for network transfers, the temporary file goes before the outcome is published.
        sink.reset();
        t.Publish(std::move(outcome));
    }

    // Reads the local file of `t` into the outcome's body or, for a download, into `sink` (committed when the
    // whole file was read).
    static TransferOutcome ReadLocalInto(Transfer& t, std::optional<FileSink>& sink) {
        const LocalUrl& local = *t.local;
        if (!local.error.empty()) {
            return Failure(Result::ConnectionError, local.error);
        }
        const auto readError = [&local](int error) {
            return Failure(Result::ConnectionError,
                           fmt::format("Could not read '{}': {}.", local.path, Files::Detail::SystemReason(error)));
        };
        const Files::Detail::FileDescriptor fd(::open(local.path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd.IsOpen()) {
            return readError(errno);
        }
        struct stat info {};
        if (::fstat(fd.Get(), &info) != 0) {
            return readError(errno);
        }
        if (S_ISDIR(info.st_mode)) {
            return readError(EISDIR);
        }
        if (S_ISREG(info.st_mode)) {
            t.expectedBytes.store(info.st_size, std::memory_order_relaxed);
        }

        TransferOutcome outcome;
        try {
            if (t.outputPath) {
                sink.emplace(*t.outputPath);
            }
            std::vector<std::uint8_t> chunk(kLocalChunk);
            for (;;) {
                if (t.isDone()) {
                    // Aborted meanwhile: this outcome is not published.
                    return AbortedOutcome();
                }
                const ssize_t count = ::read(fd.Get(), chunk.data(), chunk.size());
                if (count < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    return readError(errno);
                }
                if (count == 0) {
                    break;
                }
                const auto bytes = static_cast<std::size_t>(count);
                if (t.maxBodyBytes > 0 && t.receivedBytes.load(std::memory_order_relaxed) + bytes > t.maxBodyBytes) {
                    return Failure(Result::DataProcessingError, BodyTooLarge(t.maxBodyBytes));
                }
                if (sink) {
                    sink->Write(chunk.data(), bytes);
                } else {
                    outcome.body.insert(outcome.body.end(), chunk.begin(), chunk.begin() + count);
                }
                t.receivedBytes.fetch_add(bytes, std::memory_order_relaxed);
            }
            if (sink) {
                sink->Commit();
            }
        } catch (...) {
            return Failure(Result::DataProcessingError, ErrorMessage(std::current_exception()));
        }
        // A local file answers as a web server would have: a complete 200 response without header fields.
        outcome.result = Result::Success;
        outcome.responseCode = 200;
        return outcome;
    }

    std::mutex mutex_;
    bool stopping_ = false;                          // guarded by mutex_
    std::vector<std::shared_ptr<Transfer>> pending_; // guarded by mutex_
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Active>> active_; // the worker thread's own
    std::thread thread_;
};

// Stops the worker's thread when the process's static objects are destroyed.
struct StopAtExit {
    CurlWorker* worker;
    ~StopAtExit() { worker->Stop(); }
};

} // namespace

TransferWorker& TransferWorker::Instance() {
    // Never freed, so that requests destroyed after this point still reach a valid (stopped) worker.
    static CurlWorker* const worker = new CurlWorker();
    static const StopAtExit stopper{worker};
    return *worker;
}

} // namespace Engine::Net::Detail
