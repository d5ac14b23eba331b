/*
 * Carries a GET request from set-up through sending to its outcome. SendWebRequest copies the
 * settings into a Transfer shared with the worker; the readers then call Pull, which moves a
 * finished outcome into the request and drops the Transfer. A non-null operation_ means the
 * request was sent and locks its settings, while transfer_ is null before the send, after the
 * outcome is taken and after Dispose. PollCompletion uses the same Pull to raise the completed
 * event at most once.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Guard.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/detail/CompletionPump.h"
#include "engine/net/detail/LocalUrl.h"
#include "engine/net/detail/Transfer.h"
#include "engine/net/detail/TransferWorker.h"

#include "runtime/Errors.h"

#include <fmt/format.h>

#include <mutex>

namespace Engine {

namespace {

constexpr std::string_view kObjectName = "WebRequest";

void ValidateHeader(std::string_view name, std::string_view value) {
    if (name.empty()) {
        throw Runtime::ArgumentError("A request header needs a name.", "name");
    }
    if (!IsValidHeaderName(name)) {
        throw Runtime::ArgumentError(fmt::format("'{}' is not a valid header name.", name), "name");
    }
    // The length 3 is explicit because the set contains a NUL, at which a view made from the bare
    // literal would end.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw Runtime::ArgumentError(
            fmt::format("The value of header '{}' must not contain a line break or a NUL character.", name), "value");
    }
}

const std::string kGet = "GET";
const std::string kNoText;
const HeaderMap kNoHeaders;

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Key(), std::move(url), std::nullopt);
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::string outputPath) {
    return std::make_shared<WebRequest>(Key(), std::move(url), std::move(outputPath));
}

WebRequest::WebRequest(Key /*key*/, std::string url, std::optional<std::string> outputPath) : url_(std::move(url)) {
    const DownloadHandler::Kind kind = outputPath ? DownloadHandler::Kind::File : DownloadHandler::Kind::Buffer;
    // Uses new directly because the handler's constructor is private and open to this class as a
    // friend, which make_unique is not.
    downloadHandler_.reset(new DownloadHandler(*this, kind, std::move(outputPath).value_or(std::string())));
}

WebRequest::~WebRequest() {
    Dispose();
}

const std::string& WebRequest::method() const noexcept {
    return kGet;
}

void WebRequest::ThrowIfDisposed() const {
    if (disposed_) {
        throw Runtime::ObjectDisposedError(std::string(kObjectName));
    }
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    ThrowIfDisposed();
    if (operation_ != nullptr) {
        throw Runtime::InvalidOperationError("Request headers cannot be changed once the request has been sent.");
    }
    ValidateHeader(name, value);
    for (auto& [existing, existingValue] : requestHeaders_) {
        if (HeaderNamesEqual(existing, name)) {
            existingValue = std::string(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    ThrowIfDisposed();
    for (const auto& [existing, value] : requestHeaders_) {
        if (HeaderNamesEqual(existing, name)) {
            return value;
        }
    }
    return std::nullopt;
}

void WebRequest::SetTimeout(int seconds) {
    ThrowIfDisposed();
    if (operation_ != nullptr) {
        throw Runtime::InvalidOperationError("The time-out cannot be changed once the request has been sent.");
    }
    if (seconds < 0) {
        throw Runtime::ArgumentOutOfRangeError("value", "The time-out must not be negative.");
    }
    timeout_ = seconds;
}

namespace {

// The limits may be read and set from different threads, so both accessors lock the mutex and copy
// the whole struct.
struct DefaultTimeoutSlot {
    std::mutex mutex;
    WebRequest::Timeouts timeouts;
};

DefaultTimeoutSlot& DefaultTimeoutsSlot() {
    static DefaultTimeoutSlot slot;
    return slot;
}

} // namespace

WebRequest::Timeouts WebRequest::DefaultTimeouts() {
    DefaultTimeoutSlot& slot = DefaultTimeoutsSlot();
    const std::lock_guard lock(slot.mutex);
    return slot.timeouts;
}

void WebRequest::SetDefaultTimeouts(const Timeouts& timeouts) {
    if (timeouts.connect.count() <= 0 || timeouts.noProgress.count() <= 0 || timeouts.total.count() <= 0) {
        throw Runtime::ArgumentOutOfRangeError("timeouts", "Every time limit of a request must be positive.");
    }
    DefaultTimeoutSlot& slot = DefaultTimeoutsSlot();
    const std::lock_guard lock(slot.mutex);
    slot.timeouts = timeouts;
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    ThrowIfDisposed();
    if (operation_ != nullptr) {
        throw Runtime::InvalidOperationError("The body limit cannot be changed once the request has been sent.");
    }
    maxBodyBytes_ = bytes;
}

WebRequestAsyncOperation& WebRequest::SendWebRequest() {
    ThrowIfDisposed();
    if (operation_ != nullptr) {
        throw Runtime::InvalidOperationError("The request has already been sent.");
    }
    auto transfer = std::make_shared<Net::Detail::Transfer>();
    transfer->url = url_;
    transfer->requestHeaders = requestHeaders_;
    const Timeouts timeouts = DefaultTimeouts();
    transfer->connectTimeout = timeouts.connect;
    transfer->noProgressTimeout = timeouts.noProgress;
    // The request's own time-out replaces only the total limit: 20 gives 20000 ms, and 0 takes the
    // default total.
    transfer->totalTimeout = timeout_ > 0 ? std::chrono::milliseconds(std::chrono::seconds(timeout_)) : timeouts.total;
    transfer->maxBodyBytes = maxBodyBytes_;
    if (downloadHandler_->kind() == DownloadHandler::Kind::File) {
        transfer->outputPath = downloadHandler_->filePath();
    }
    transfer->local = Net::Detail::ResolveLocalUrl(url_);
    operation_.reset(new WebRequestAsyncOperation(*this));
    transfer_ = transfer;
    // The worker may start at once, so the transfer's fields are filled in before this call.
    // transfer_ was given its own reference first, because the local one is moved away here.
    Net::Detail::TransferWorker::Instance().Submit(std::move(transfer));
    // A weak reference, so that being watched does not keep an abandoned request alive.
    Net::Detail::CompletionPump::Instance().Watch(weak_from_this());
    return *operation_;
}

// Const so that the readers can call it; the fields it fills are mutable. It does nothing before
// the send, while the transfer runs or once the outcome is taken, so TakeOutcome is called just
// once per request.
void WebRequest::Pull() const {
    if (done_ || transfer_ == nullptr || !transfer_->isDone()) {
        return;
    }
    Net::Detail::TransferOutcome outcome = transfer_->TakeOutcome();
    result_ = outcome.result;
    error_ = std::move(outcome.error);
    responseCode_ = outcome.responseCode;
    responseHeaders_ = std::move(outcome.headers);
    downloadHandler_->data_ = std::move(outcome.body);
    downloadedBytes_ = transfer_->receivedBytes.load(std::memory_order_relaxed);
    done_ = true;
    transfer_.reset();
}

bool WebRequest::PollCompletion() {
    if (disposed_ || announced_ || operation_ == nullptr) {
        return true;
    }
    Pull();
    if (!done_) {
        return false;
    }
    // Set before the handlers run, so a nested poll cannot raise the event again. A handler may
    // call Dispose, which leaves operation_ in place, but the caller must keep the request itself
    // alive during the call.
    announced_ = true;
    WebRequestAsyncOperation& operation = *operation_;
    Guard::Call("WebRequest.completed", [&operation] { operation.completed.Invoke(operation); });
    return true;
}

bool WebRequest::isDone() const {
    ThrowIfDisposed();
    Pull();
    return done_;
}

WebRequest::Result WebRequest::result() const {
    ThrowIfDisposed();
    Pull();
    return result_;
}

const std::string& WebRequest::error() const {
    ThrowIfDisposed();
    Pull();
    return done_ ? error_ : kNoText;
}

long WebRequest::responseCode() const {
    ThrowIfDisposed();
    Pull();
    return responseCode_;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    ThrowIfDisposed();
    Pull();
    // The map's comparison is transparent, so the lookup needs no temporary string.
    const auto at = responseHeaders_.find(name);
    if (at == responseHeaders_.end()) {
        return std::nullopt;
    }
    return at->second;
}

const HeaderMap& WebRequest::GetResponseHeaders() const {
    ThrowIfDisposed();
    Pull();
    return done_ ? responseHeaders_ : kNoHeaders;
}

DownloadHandler& WebRequest::downloadHandler() const {
    ThrowIfDisposed();
    // The handler outlives Dispose, though not the request, so a reference obtained earlier can
    // still be asked for its state.
    return *downloadHandler_;
}

float WebRequest::downloadProgress() const {
    ThrowIfDisposed();
    Pull();
    if (done_) {
        return 1.0F;
    }
    if (transfer_ == nullptr) {
        return 0.0F;
    }
    const std::int64_t expected = transfer_->expectedBytes.load(std::memory_order_relaxed);
    if (expected <= 0) {
        return 0.0F;
    }
    const auto received = static_cast<double>(transfer_->receivedBytes.load(std::memory_order_relaxed));
    // 300 of 1200 bytes gives 0.25. The cap keeps the share at 1 if more arrives than was
    // announced.
    return static_cast<float>(std::min(1.0, received / static_cast<double>(expected)));
}

std::uint64_t WebRequest::downloadedBytes() const {
    ThrowIfDisposed();
    Pull();
    if (done_ || transfer_ == nullptr) {
        return downloadedBytes_;
    }
    return transfer_->receivedBytes.load(std::memory_order_relaxed);
}

void WebRequest::Abort() {
    if (disposed_ || transfer_ == nullptr || transfer_->isDone()) {
        return;
    }
    // The worker may finish between the check above and this call, so the answer of Publish
    // decides whether to wake it. transfer_ is kept, so the next Pull finds the outcome.
    if (transfer_->Publish(Net::Detail::AbortedOutcome())) {
        Net::Detail::TransferWorker::Instance().Wake();
    }
}

void WebRequest::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so from here on the readers throw and PollCompletion reports nothing left to
    // announce.
    disposed_ = true;
    if (transfer_ != nullptr && transfer_->Publish(Net::Detail::AbortedOutcome())) {
        Net::Detail::TransferWorker::Instance().Wake();
    }
    transfer_.reset();
    responseHeaders_.clear();
    error_.clear();
    downloadHandler_->data_.clear();
    // clear() alone keeps the capacity; this asks for a large body's memory to be given back while
    // the request object lives on.
    downloadHandler_->data_.shrink_to_fit();
}

} // namespace Engine
