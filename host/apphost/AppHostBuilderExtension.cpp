/*
 * Joins building, running and outcome logging into one task. The handler form only registers its
 * handler and delegates, and it does so first because Build must find the handler already in the
 * builder.
 */
#include "host/apphost/AppHostBuilderExtension.h"

#include "engine/core/Debug.h"
#include "host/apphost/IAppHost.h"

#include <functional>
#include <sstream>
#include <thread>

namespace Modules::Zellum {

Runtime::Task<void> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder) {
    // An error thrown by Build leaves this call directly: there is no task yet whose end could be
    // logged.
    return ApplyEngineExceptionLogger(builder.Build()->RunAsync());
}

Runtime::Task<void> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder,
                                                              std::shared_ptr<IAppLifecycleHandler> handler) {
    builder.AddAppLifecycleHandler(std::move(handler));
    return BuildAndRunAsync(builder);
}

Runtime::Task<void> AppHostBuilderExtension::ApplyEngineExceptionLogger(const Runtime::Task<void>& task) {
    return task.ContinueWith([](const Runtime::Task<void>& ended) {
        std::ostringstream id;
        // A std::thread::id gives no portable integer, so its hash is logged; it need not match
        // the system's thread id.
        id << std::hash<std::thread::id>{}(std::this_thread::get_id());
        Engine::Debug::Log("Thread Id = " + id.str());
        if (ended.IsFaulted()) {
            Engine::Debug::LogException(ended.Exception());
        }
        // The run's outcome goes on: a failure fails this task too.
        ended.Result();
    });
}

} // namespace Modules::Zellum
