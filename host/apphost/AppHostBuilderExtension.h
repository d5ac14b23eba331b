#pragma once
// AppHostBuilderExtension: build and run in one call.
//
// BuildAndRunAsync(builder[, handler]): adds the handler first when one is given, builds, runs, and gives the run's
// task through ApplyEngineExceptionLogger. ApplyEngineExceptionLogger(task): once the task has ended in any way, a
// continuation on the calling thread's dispatch context writes "Thread Id = {0}" (the id of the thread it runs on)
// to the engine's log and, when the task failed, the error as an exception entry; the task it gives ends after the
// logging and carries the run's outcome: it fails with the run's error, so a caller that awaits it learns of the
// failure instead of seeing a success.
//
// Thread safety: the main thread only.

#include "host/apphost/IAppHostBuilder.h"
#include "runtime/Task.h"

#include <memory>

namespace Modules::Zellum {

class AppHostBuilderExtension {
public:
    AppHostBuilderExtension() = delete;

    static Runtime::Task<void> BuildAndRunAsync(IAppHostBuilder& builder);
    static Runtime::Task<void> BuildAndRunAsync(IAppHostBuilder& builder,
                                                std::shared_ptr<IAppLifecycleHandler> handler);
    static Runtime::Task<void> ApplyEngineExceptionLogger(const Runtime::Task<void>& task);
};

} // namespace Modules::Zellum
