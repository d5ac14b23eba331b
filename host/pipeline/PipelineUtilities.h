#pragma once
// PipelineUtilities::ExecuteTaskAsync: runs one task for a pipeline and gives how it ended.
//   1. Skipped, giving None without calling the task, when a task failed before and the task's run case lacks
//      OnFailure, or when cancellation was requested and it lacks OnCancel.
//   2. Otherwise the task runs and its result is given.
//   3. An error it raises, directly or through its task, is written to the engine's log as an exception, kept in
//      the pipeline's error list, and gives Failed.
//
// Thread safety: none; the main thread only.

#include "engine/core/Debug.h"
#include "host/Settled.h"
#include "host/pipeline/IPipelineTask.h"
#include "host/pipeline/PipelineBase.h"

#include <exception>
#include <memory>

namespace Modules::Zellum::Pipeline {

class PipelineUtilities {
public:
    PipelineUtilities() = delete;

    template <class TContext>
    static Runtime::Task<PipelineTaskStatus> ExecuteTaskAsync(std::shared_ptr<PipelineBase> pipeline,
                                                              std::shared_ptr<IPipelineTask<TContext>> task,
                                                              std::shared_ptr<TContext> context) {
        const PipelineTaskRunCase runCase = task->RunCase();
        if ((pipeline->HasFailedTasks() && !HasFlags(runCase, PipelineTaskRunCase::OnFailure)) ||
            (pipeline->IsCancellationRequested() && !HasFlags(runCase, PipelineTaskRunCase::OnCancel))) {
            co_return PipelineTaskStatus::None;
        }
        const Runtime::Task<PipelineTaskStatus> ended = co_await Settled(
            Started([&] { return task->ExecuteAsync(std::static_pointer_cast<IPipeline<>>(pipeline), context); }));
        const std::exception_ptr error = ErrorOf(ended);
        if (error == nullptr) {
            co_return ended.Result();
        }
        Engine::Debug::LogException(error);
        pipeline->AddException(error);
        co_return PipelineTaskStatus::Failed;
    }
};

} // namespace Modules::Zellum::Pipeline
