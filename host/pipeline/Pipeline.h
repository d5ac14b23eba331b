#pragma once
// Pipeline<T>: a queue of tasks run one after another over a shared context of type T (an IPipelineContext).
//
// ExecuteAsync: a pipeline that is Running or has ended fails with InvalidOperationError "The pipeline is already
// awaiting execution."; otherwise it becomes Running, takes each task out of the queue in turn and runs it
// (PipelineUtilities), a Failed result marking the pipeline as having failed tasks, and ends Canceled (when
// cancellation was requested), else Failed (when a task failed), else Succeeded. Tasks are consumed: afterwards
// the queue is empty. A pipeline in None or WaitingToRun may be executed directly.
//
// Pipelines are shared (std::make_shared): a running pipeline keeps itself alive.
//
// Thread safety: none; the main thread only, every wait resuming there.

#include "host/pipeline/IPipelineTask.h"
#include "host/pipeline/PipelineBase.h"
#include "host/pipeline/PipelineUtilities.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Modules::Zellum::Pipeline {

template <class T> class Pipeline final : public PipelineBase, public IPipeline<T> {
public:
    BRINDLE_OBJECT(Pipeline)

    using Task = std::shared_ptr<IPipelineTask<T>>;

    // A pipeline over its own copy of the tasks.
    Pipeline(std::shared_ptr<T> context, const std::vector<Task>& tasks)
        : tasksQueue_(std::make_shared<std::deque<Task>>(tasks.begin(), tasks.end())), context_(std::move(context)) {}
    // A pipeline over the given queue itself (the builder's), shared with whoever else holds it.
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<std::deque<Task>> tasks)
        : tasksQueue_(tasks != nullptr ? std::move(tasks) : std::make_shared<std::deque<Task>>()),
          context_(std::move(context)) {}

    const std::shared_ptr<T>& Context() const override { return context_; }
    // The tasks not yet run.
    int PendingTasks() const noexcept { return static_cast<int>(tasksQueue_->size()); }

    Runtime::Task<PipelineStatus> ExecuteAsync() override {
        if (Status() == PipelineStatus::Running || IsCompleted()) {
            return Runtime::Task<PipelineStatus>::FromException(
                std::make_exception_ptr(Runtime::InvalidOperationError("The pipeline is already awaiting execution.")));
        }
        return Execute(std::static_pointer_cast<Pipeline>(shared_from_this()));
    }

private:
    static Runtime::Task<PipelineStatus> Execute(std::shared_ptr<Pipeline> self) {
        self->SetStatus(PipelineStatus::Running);
        while (!self->tasksQueue_->empty()) {
            Task task = std::move(self->tasksQueue_->front());
            self->tasksQueue_->pop_front();
            const PipelineTaskStatus result =
                co_await PipelineUtilities::ExecuteTaskAsync<T>(self, std::move(task), self->context_);
            if (result == PipelineTaskStatus::Failed) {
                self->MarkFailedTask();
            }
        }
        self->SetStatus(self->FinalStatus());
        co_return self->Status();
    }

    std::shared_ptr<std::deque<Task>> tasksQueue_;
    std::shared_ptr<T> context_;
};
BRINDLE_GENERIC_TYPE(Pipeline, "Modules.Zellum.Pipeline", "Pipeline`1", Parameters("T"));

} // namespace Modules::Zellum::Pipeline
