#pragma once
// PipelineBuilder<>: the start of a pipeline: Create() over a new NullPipelineContext, Create<T>() over a new T,
// Create<T>(context) over the given context. PipelineBuilder<T>: collects tasks (AddTask) and an executor
// (SetExecutor), then Build gives a new Pipeline<T> over the context and the builder's task queue, and
// BuildAndSubmit builds and adds the pipeline to the executor (the shared one when none was set).
//
// Build hands over the builder's queue itself, not a copy: a task added to the builder later joins the pipelines
// already built (while they have not run past the end of the queue), and two pipelines built by one builder share
// one queue, so a task runs once, in whichever pipeline takes it first.
//
// Thread safety: none; the main thread only.

#include "host/pipeline/IPipelineContext.h"
#include "host/pipeline/Pipeline.h"
#include "host/pipeline/PipelineExecutor.h"

#include <deque>
#include <memory>
#include <utility>

namespace Modules::Zellum::Pipeline {

template <class T = void> class PipelineBuilder;

template <> class PipelineBuilder<void> {
public:
    PipelineBuilder() = delete;

    static PipelineBuilder<NullPipelineContext> Create();
    template <class T> static PipelineBuilder<T> Create() { return PipelineBuilder<T>(std::make_shared<T>()); }
    template <class T> static PipelineBuilder<T> Create(std::shared_ptr<T> context) {
        return PipelineBuilder<T>(std::move(context));
    }
};

template <class T> class PipelineBuilder {
public:
    using Task = std::shared_ptr<IPipelineTask<T>>;

    explicit PipelineBuilder(std::shared_ptr<T> context) : context_(std::move(context)) {}

    const std::shared_ptr<T>& Context() const noexcept { return context_; }
    const std::shared_ptr<PipelineExecutor>& Executor() const noexcept { return executor_; }

    PipelineBuilder& SetExecutor(std::shared_ptr<PipelineExecutor> executor) {
        executor_ = std::move(executor);
        return *this;
    }
    PipelineBuilder& AddTask(Task task) {
        tasks_->push_back(std::move(task));
        return *this;
    }
    std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(context_, tasks_); }
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        auto pipeline = Build();
        (executor_ != nullptr ? executor_ : PipelineExecutor::Instance())->Add(pipeline);
        return pipeline;
    }

private:
    std::shared_ptr<std::deque<Task>> tasks_ = std::make_shared<std::deque<Task>>();
    std::shared_ptr<T> context_;
    std::shared_ptr<PipelineExecutor> executor_;
};

inline PipelineBuilder<NullPipelineContext> PipelineBuilder<void>::Create() {
    return PipelineBuilder<NullPipelineContext>(std::make_shared<NullPipelineContext>());
}

} // namespace Modules::Zellum::Pipeline
