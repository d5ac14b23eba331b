#pragma once
// The one thread that runs every transfer of the process. Network transfers share one libcurl multi handle
// that the thread pumps (so a hundred requests cost no hundred threads, and aborting one is a matter of
// taking its handle out between two pumps); local files (file:// and jar: URLs) are read by the same thread
// between two pumps, in pieces, so that an abort stops a long read too.
//
// The worker is made on first use and never freed: a web request that outlives the process's static objects
// still finds it. At exit its thread is stopped and joined; transfers still running then end as aborted, and
// later sends end the same way at once. The worker only publishes outcomes into the transfers themselves;
// it never calls into the main thread (detail/CompletionPump.h looks from there).
//
// Thread: Submit and Wake from any thread; the rest is the worker's own.

#include <memory>

namespace Engine::Net::Detail {

class Transfer;

class TransferWorker {
public:
    static TransferWorker& Instance();

    // Hands a transfer over; the worker publishes its outcome when it ends.
    virtual void Submit(std::shared_ptr<Transfer> transfer) = 0;
    // Makes the worker look at its transfers now, so that one published as aborted is dropped promptly.
    virtual void Wake() noexcept = 0;

    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

protected:
    TransferWorker() = default;
    ~TransferWorker() = default;
};

} // namespace Engine::Net::Detail
