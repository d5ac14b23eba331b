/*
 * The mutex makes the check of done_ and the write of outcome_ one step, so of two racing
 * publishers only one stores its result.
 */
#include "engine/net/detail/Transfer.h"

namespace Engine::Net::Detail {

TransferOutcome AbortedOutcome() {
    TransferOutcome outcome;
    outcome.result = WebRequest::Result::ConnectionError;
    outcome.error = "Request aborted";
    return outcome;
}

bool Transfer::Publish(TransferOutcome outcome) {
    const std::lock_guard lock(mutex_);
    // Relaxed is enough, since done_ is only written under this mutex.
    if (done_.load(std::memory_order_relaxed)) {
        return false;
    }
    outcome_ = std::move(outcome);
    done_.store(true, std::memory_order_release);
    return true;
}

TransferOutcome Transfer::TakeOutcome() {
    const std::lock_guard lock(mutex_);
    return std::move(outcome_);
}

} // namespace Engine::Net::Detail
