#pragma once
// PipelineBase: the state every pipeline keeps: its status (changed only by the executor and by execution), the
// cancellation request (set only by Cancel; a running task is not interrupted), whether a task failed, and the
// errors the tasks raised, in the order caught.
//
// Thread safety: none; the main thread only.

#include "host/pipeline/IPipeline.h"

#include <exception>
#include <memory>
#include <vector>

namespace Modules::Zellum::Pipeline {

class PipelineExecutor;
class PipelineUtilities;

class PipelineBase : public virtual IExecutablePipeline, public std::enable_shared_from_this<PipelineBase> {
public:
    PipelineStatus Status() const override { return status_; }
    bool IsCompleted() const override {
        return status_ == PipelineStatus::Succeeded || status_ == PipelineStatus::Failed ||
               status_ == PipelineStatus::Canceled;
    }
    bool IsCancellationRequested() const override { return cancellationRequested_; }
    bool HasFailedTasks() const override { return hasFailedTasks_; }
    Runtime::AggregateError Exceptions() const override { return Runtime::AggregateError(exceptions_); }
    void Cancel() override { cancellationRequested_ = true; }

protected:
    PipelineBase() = default;

    void SetStatus(PipelineStatus status) noexcept { status_ = status; }
    void MarkFailedTask() noexcept { hasFailedTasks_ = true; }
    void AddException(std::exception_ptr error) { exceptions_.push_back(std::move(error)); }

    // The end status: Canceled when cancellation was requested, else Failed when a task failed, else Succeeded.
    PipelineStatus FinalStatus() const noexcept {
        if (cancellationRequested_) {
            return PipelineStatus::Canceled;
        }
        return hasFailedTasks_ ? PipelineStatus::Failed : PipelineStatus::Succeeded;
    }

private:
    friend class PipelineExecutor;
    friend class PipelineUtilities;

    PipelineStatus status_ = PipelineStatus::None;
    bool cancellationRequested_ = false;
    bool hasFailedTasks_ = false;
    std::vector<std::exception_ptr> exceptions_;
};
BRINDLE_TYPE(PipelineBase, "Modules.Zellum.Pipeline", "PipelineBase", Abstract, Bases<IExecutablePipeline>);

} // namespace Modules::Zellum::Pipeline
