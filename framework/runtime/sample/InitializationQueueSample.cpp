/*
 * Runs a start-up sequence from a scene component: Awake fills the shared queue in one chain, and
 * the outcome comes back through one of two member callbacks. The completion callback then looks
 * the services up by interface, which is how each of them binds itself in Register.
 */
#include "framework/runtime/sample/InitializationQueueSample.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/sample/IServiceA.h"
#include "framework/runtime/sample/IServiceB.h"
#include "framework/runtime/sample/IServiceC.h"
#include "framework/runtime/sample/ServiceA.h"
#include "framework/runtime/sample/ServiceB.h"
#include "framework/runtime/sample/ServiceC.h"

#include <string>

namespace Modules::General::InitializationQueue::Sample {

BRINDLE_COMPONENT(InitializationQueueSample);

// Apply comes last so that both handlers are set before anything starts: the three services call
// their completion callback inside Register, without waiting for a later frame.
void InitializationQueueSample::Awake() {
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(serviceCTemplate)
        .SetOnComplete(InitializationQueue::CompleteCallback(this, &InitializationQueueSample::OnComplete))
        .SetOnError(InitializationQueue::ErrorCallback(this, &InitializationQueueSample::OnError))
        .Apply();
}

void InitializationQueueSample::OnComplete() {
    if (const auto a = Services::GetService<IServiceA>()) {
        a->Test();
    }
    if (const auto b = Services::GetService<IServiceB>()) {
        b->Test();
    }
    // Unlike the two lookups above, a missing service does not skip the step: the line is still
    // logged, with nothing after the colon.
    const auto c = Services::GetService<IServiceC>();
    CustomDebug::Log("ServiceC object: " + (c != nullptr ? c->ObjectName() : std::string()));
}

// Both arguments are ignored, so the message is the same whichever service failed and whatever its
// status.
void InitializationQueueSample::OnError(IRegisterable& /*service*/, InitializationStatus /*status*/) {
    CustomDebug::LogError("Initialization queue failed!");
}

} // namespace Modules::General::InitializationQueue::Sample
