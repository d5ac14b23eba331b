#pragma once
// PipelineExecutor: runs submitted pipelines one at a time, in submission order.
//
// Add: a pipeline whose status is not None fails with InvalidOperationError "The pipeline is already added to
// another pipeline executor" (nothing changes); otherwise it becomes WaitingToRun and joins the queue, and an idle
// executor writes "Executor: Started." to the engine's log, becomes running and starts the first pipeline, whose
// work up to its first real wait runs inside Add. When a pipeline's task has ended in any way, the next one starts
// in a later turn of the dispatch context that was current where the previous one started (the main thread); an
// empty queue writes "Executor: Finished." and makes the executor idle.
//
// Instance is the shared executor. Executors are shared (std::make_shared): a running one keeps itself alive.
//
// Thread safety: none; the main thread only.

#include "host/pipeline/PipelineBase.h"

#include <deque>
#include <memory>

namespace Modules::Zellum::Pipeline {

class PipelineExecutor final : public IPipelineExecutor<PipelineBase>,
                               public std::enable_shared_from_this<PipelineExecutor> {
public:
    static const std::shared_ptr<PipelineExecutor>& Instance();

    bool IsRunning() const override { return isRunning_; }
    void Add(const std::shared_ptr<PipelineBase>& pipeline) override;

private:
    void StartNext();

    std::deque<std::shared_ptr<PipelineBase>> pipelines_;
    bool isRunning_ = false;
};

} // namespace Modules::Zellum::Pipeline
