#pragma once
// CommonAppHost: the application host: its container, event hub, lifecycle dispatcher and plug-ins, the run that
// starts it, and the lifecycle processing its scene component drives.
//
// Making a host (the platform classes' Create) registers it in its container as the exclusive singleton answer to
// IAppHost; a container that already binds IAppHost refuses with its own error. StorageService resolves
// IStorageService from the container on first read and keeps it (without one bound it fails with "There is no
// service of type '{0}'." and keeps nothing).
//
// RunAsync, each wait resuming on the dispatch context of the thread that started it (the main thread):
//   1. AppHost::AttachAppHost(this) ("Another application host is already active." fails the task here);
//   2. a scene object "ZellumAppHost" that survives scene loads, with the CommonAppHostComponent that carries the
//      engine's pause, resume and destruction to this host;
//   3. the platform start (RunAsyncImpl);
//   4. the plug-ins, chunk by chunk in descending layer order: every ConfigureAsync of the chunk in insertion
//      order, then every RunAsync of it, before the next (lower) layer;
//   5. ProcessAppLaunch (launch, then resume); then the task completes.
// An error in steps 2 to 4 ends the run there and fails its task with that error; the host then destroys its scene
// object and detaches itself, so a failed run never leaves the process with an active host that cannot launch
// (what plug-ins did before the error is not undone). An error of the launch (step 5) fails the task too, but the
// host has launched: it stays attached with its scene object, whose destruction quits it. A second RunAsync, while a
// run is going on or after one succeeded, fails with InvalidOperationError "The application host has already been
// run.".
//
// Lifecycle (host states: not launched and paused; launched and running; launched and paused):
//   ProcessAppLaunch: when not launched: mark launched, walk forward calling OnAppLaunch, raise AppLaunch, then
//     resume. A launch that fails (a handler or subscriber raised) still counts as launched (and stays paused):
//     the handlers that launched before the error get their pause and quit, and no later launch calls them twice;
//     the error goes to the caller.
//   ProcessAppResume: when launched and paused: mark running, walk forward calling OnAppResume, raise AppResume.
//   ProcessAppPause: when launched and running: mark paused, raise AppPause, walk backward calling OnAppPause.
//   ProcessAppQuit: when launched: pause; raise AppQuit; walk backward calling OnAppQuit; mark not launched;
//     detach the host. The errors of the pause, of AppQuit and of every handler are collected, the quit goes on to
//     its end, and then one AggregateError holds them in the order they were caught. A pause handler that raises
//     does not stop the quit: the quit comes when the host's object is destroyed (the application ends), and
//     stopping there would skip every handler's quit and leave the host attached with no object left to quit it.
// Resume and pause errors reach the caller, with the state already changed and the rest of that walk skipped.
//
// Dispose drops the host's registration from its container and its references to the container and hub, so that
// the two, which hold each other, can be freed; afterwards ServiceContainer and EventAggregator give none and
// StorageService and RunAsync fail with ObjectDisposedError("CommonAppHost").
//
// Thread safety: none; the main thread only.

#include "engine/core/Ref.h"
#include "host/apphost/AppHostPluginsHub.h"
#include "host/apphost/CommonAppHostComponent.h"
#include "host/apphost/IAppHost.h"
#include "host/lifecycle/AppLifecycleDispatcher.h"
#include "runtime/Event.h"
#include "runtime/IDisposable.h"

#include <exception>
#include <memory>

namespace Modules::Zellum {

class CommonAppHost : public IAppHost, public Runtime::IDisposable, public std::enable_shared_from_this<CommonAppHost> {
public:
    Runtime::Event<> AppLaunch;
    Runtime::Event<> AppResume;
    Runtime::Event<> AppPause;
    Runtime::Event<> AppQuit;

    ~CommonAppHost() override;

    std::shared_ptr<Ioc::IServiceContainer> ServiceContainer() const override { return serviceContainer_; }
    std::shared_ptr<Ioc::IEventAggregator> EventAggregator() const override { return eventAggregator_; }
    std::shared_ptr<IAppLifecycleDispatcher> AppLifecycleDispatcher() const override { return appLifecycleDispatcher_; }
    std::shared_ptr<Storage::IStorageService> StorageService() override;
    Runtime::Task<void> RunAsync() override;

    const std::shared_ptr<AppHostPluginsHub>& Plugins() const noexcept { return plugins_; }
    bool IsLaunched() const noexcept { return isLaunched_; }
    bool IsPaused() const noexcept { return isPaused_; }
    // The host's scene object while it exists.
    Engine::GameObject* HostObject() const;

    void ProcessAppLaunch();
    void ProcessAppResume();
    void ProcessAppPause();
    void ProcessAppQuit();

    void Dispose() override;

protected:
    CommonAppHost(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                  std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
                  std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
                  std::shared_ptr<AppHostPluginsHub> plugins);

    // Binds the host in its container; the platform classes' Create calls it once the host is shared.
    void RegisterInContainer();
    // Makes a host of class H and binds it (the platform classes' Create).
    template <class H, class... Args> static std::shared_ptr<H> MakeRegistered(Args&&... args) {
        auto host = std::make_shared<H>(std::forward<Args>(args)...);
        static_cast<CommonAppHost&>(*host).RegisterInContainer();
        return host;
    }

    // The platform start.
    virtual Runtime::Task<void> RunAsyncImpl() = 0;
    // Each raises the event of its name.
    virtual void OnAppLaunch() { AppLaunch.Invoke(); }
    virtual void OnAppResume() { AppResume.Invoke(); }
    virtual void OnAppPause() { AppPause.Invoke(); }
    virtual void OnAppQuit() { AppQuit.Invoke(); }

private:
    static Runtime::Task<void> Run(std::shared_ptr<CommonAppHost> self);
    static std::exception_ptr CreateHostObject(const std::shared_ptr<CommonAppHost>& self);
    static std::exception_ptr Launch(const std::shared_ptr<CommonAppHost>& self);
    void ThrowIfDisposed() const;
    void Undo();

    std::shared_ptr<Ioc::IServiceContainer> serviceContainer_;
    std::shared_ptr<Ioc::IEventAggregator> eventAggregator_;
    std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher_;
    std::shared_ptr<AppHostPluginsHub> plugins_;
    std::shared_ptr<Storage::IStorageService> storageService_;
    // The host's component (the engine owns it; it may be destroyed first).
    Engine::Ref<CommonAppHostComponent> appHostComponent_;
    bool isLaunched_ = false;
    bool isPaused_ = true;
    bool runStarted_ = false;
    bool registered_ = false;
    bool disposed_ = false;
};
BRINDLE_TYPE(CommonAppHost, "Modules.Zellum", "CommonAppHost", Abstract, Bases<IAppHost, Runtime::IDisposable>);

} // namespace Modules::Zellum
