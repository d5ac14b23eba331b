#pragma once
// IPipeline<>: a pipeline as its tasks see it; IPipeline<T>: the same with its context typed (C++ cannot give a
// class and a class template one name, so the untyped form is IPipeline<>). IExecutablePipeline: a pipeline that
// can be run. IPipelineExecutor<T>: what runs pipelines of type T.

#include "host/pipeline/IPipelineContext.h"
#include "host/pipeline/PipelineStatus.h"
#include "runtime/Errors.h"
#include "runtime/Task.h"

#include <memory>

namespace Modules::Zellum::Pipeline {

template <class T = void> class IPipeline;

template <> class IPipeline<void> : public virtual Runtime::Object {
public:
    virtual PipelineStatus Status() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    // An aggregate error over the errors the tasks raised (also when there are none).
    virtual Runtime::AggregateError Exceptions() const = 0;
    virtual void Cancel() = 0;
};
BRINDLE_TYPE(IPipeline<>, "Modules.Zellum.Pipeline", "IPipeline", Interface);

template <class T> class IPipeline : public virtual IPipeline<> {
public:
    virtual const std::shared_ptr<T>& Context() const = 0;
};

class IExecutablePipeline : public virtual IPipeline<> {
public:
    virtual Runtime::Task<PipelineStatus> ExecuteAsync() = 0;
};
BRINDLE_TYPE(IExecutablePipeline, "Modules.Zellum.Pipeline", "IExecutablePipeline", Interface, Bases<IPipeline<>>);

template <class T> class IPipelineExecutor {
public:
    virtual ~IPipelineExecutor() = default;
    virtual bool IsRunning() const = 0;
    virtual void Add(const std::shared_ptr<T>& pipeline) = 0;
};

} // namespace Modules::Zellum::Pipeline
