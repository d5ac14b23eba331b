#pragma once
// IPipelineTask<TContext, TPipeline>: one step of a pipeline over a context of type TContext, given the pipeline
// as TPipeline (IPipeline<> when not named, the form IPipelineTask<TContext>). RunCase says when it still runs
// after a failure or a cancellation; Status is the task's own report, which the pipeline does not read.

#include "host/pipeline/IPipeline.h"
#include "host/pipeline/PipelineTaskRunCase.h"
#include "host/pipeline/PipelineTaskStatus.h"
#include "runtime/Task.h"

#include <memory>

namespace Modules::Zellum::Pipeline {

template <class TContext, class TPipeline = IPipeline<>> class IPipelineTask : public virtual Runtime::Object {
public:
    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    virtual Runtime::Task<PipelineTaskStatus> ExecuteAsync(std::shared_ptr<TPipeline> pipeline,
                                                           std::shared_ptr<TContext> context) = 0;
};

} // namespace Modules::Zellum::Pipeline
