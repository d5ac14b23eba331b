/*
 * Runs the pipelines given to Add one after another: Add queues a pipeline and starts an idle
 * executor, and StartNext takes the front one and schedules itself again for when it ends.
 */
#include "host/pipeline/PipelineExecutor.h"

#include "engine/core/Debug.h"
#include "runtime/Errors.h"

namespace Modules::Zellum::Pipeline {

const std::shared_ptr<PipelineExecutor>& PipelineExecutor::Instance() {
    static const std::shared_ptr<PipelineExecutor> instance = std::make_shared<PipelineExecutor>();
    return instance;
}

void PipelineExecutor::Add(const std::shared_ptr<PipelineBase>& pipeline) {
    if (pipeline == nullptr) {
        throw Runtime::ArgumentNullError("pipeline");
    }
    if (pipeline->Status() != PipelineStatus::None) {
        throw Runtime::InvalidOperationError("The pipeline is already added to another pipeline executor");
    }
    pipeline->SetStatus(PipelineStatus::WaitingToRun);
    pipelines_.push_back(pipeline);
    if (!isRunning_ && !pipelines_.empty()) {
        Engine::Debug::Log("Executor: Started.");
        // Set before StartNext: a task that calls Add from inside it then finds the executor
        // running and just queues its pipeline, instead of starting a second one alongside.
        isRunning_ = true;
        StartNext();
    }
}

void PipelineExecutor::StartNext() {
    if (pipelines_.empty()) {
        Engine::Debug::Log("Executor: Finished.");
        isRunning_ = false;
        return;
    }
    const std::shared_ptr<PipelineBase> pipeline = std::move(pipelines_.front());
    pipelines_.pop_front();
    const Runtime::Task<PipelineStatus> running = pipeline->ExecuteAsync();
    running.ContinueWith([self = shared_from_this()] { self->StartNext(); });
}

} // namespace Modules::Zellum::Pipeline
