#pragma once
// The state one send of a web request shares between the main thread and the transfer worker.
//
// The settings are written on the main thread before the worker is given the transfer and only read after
// that. The outcome is published exactly once, by whichever side gets there first: the worker when the
// transfer ends, or the main thread when it aborts or disposes the request. The first publication wins and
// every later one is ignored, so a late worker result can never overwrite an abort. `done` is set (release)
// after the outcome is stored; the main thread reads the outcome only after it has seen `done` (acquire).
//
// Thread: any thread, as described per member.

#include "engine/net/HeaderMap.h"
#include "engine/net/WebRequest.h"
#include "engine/net/detail/LocalUrl.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net::Detail {

struct TransferOutcome {
    WebRequest::Result result = WebRequest::Result::InProgress;
    long responseCode = 0;
    std::string error;
    HeaderMap headers;
    std::vector<std::uint8_t> body;
};

// The outcome of a transfer ended by Abort, Dispose or the process's exit.
TransferOutcome AbortedOutcome();

class Transfer {
public:
    // Settings (written before the worker sees the transfer, read-only afterwards).
    std::string url;
    std::vector<std::pair<std::string, std::string>> requestHeaders;
    std::chrono::milliseconds connectTimeout{0};    // 0: no limit
    std::chrono::milliseconds noProgressTimeout{0}; // 0: no limit
    std::chrono::milliseconds totalTimeout{0};      // 0: no limit
    std::uint64_t maxBodyBytes = 0;                 // 0: no limit
    std::optional<std::string> outputPath;          // the body goes to this file instead of memory
    std::optional<LocalUrl> local;                  // served from a local file instead of the network

    // Progress, written by the worker, read anywhere.
    std::atomic<std::uint64_t> receivedBytes{0};
    std::atomic<std::int64_t> expectedBytes{-1};

    // Stores the outcome unless one was published before; returns whether this one was.
    bool Publish(TransferOutcome outcome);
    bool isDone() const noexcept { return done_.load(std::memory_order_acquire); }
    // Moves the published outcome out; only after isDone(), and only once.
    TransferOutcome TakeOutcome();

private:
    std::mutex mutex_;
    std::atomic<bool> done_{false};
    TransferOutcome outcome_;
};

} // namespace Engine::Net::Detail
