#pragma once
// IPipelineContext: marks the type of the object a pipeline's tasks share; NullPipelineContext is the empty one.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::Zellum::Pipeline {

class IPipelineContext : public virtual Runtime::Object {};
BRINDLE_TYPE(IPipelineContext, "Modules.Zellum.Pipeline", "IPipelineContext", Interface);

class NullPipelineContext final : public IPipelineContext {
public:
    BRINDLE_OBJECT(NullPipelineContext)
};
BRINDLE_TYPE(NullPipelineContext, "Modules.Zellum.Pipeline", "NullPipelineContext", Bases<IPipelineContext>);

} // namespace Modules::Zellum::Pipeline
