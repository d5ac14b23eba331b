/*
 * Drives a host from its start to its quit. Run attaches it, creates its scene object, awaits
 * RunAsyncImpl, takes the plug-ins through their phases layer by layer and then launches the
 * lifecycle handlers. isLaunched_ and isPaused_ gate the Process methods, so a repeated signal
 * does nothing. A failure before the launch is undone and the host may be run again; from the
 * launch on, ProcessAppQuit does the detaching. Dispose is separate: it withdraws the container
 * registration and drops the services.
 */
#include "host/apphost/CommonAppHost.h"

#include "engine/core/GameObject.h"
#include "host/Settled.h"
#include "host/apphost/AppHost.h"
#include "host/apphost/IAppHostStorage.h"
#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderExtension.h"

#include <exception>
#include <vector>

namespace Modules::Zellum {

CommonAppHost::CommonAppHost(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                             std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
                             std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins)
    : serviceContainer_(std::move(serviceContainer)), eventAggregator_(std::move(eventAggregator)),
      appLifecycleDispatcher_(std::move(appLifecycleDispatcher)), plugins_(std::move(plugins)) {
    // The checks read the members because the parameters have already been moved from.
    if (serviceContainer_ == nullptr) {
        throw Runtime::ArgumentNullError("serviceContainer");
    }
    if (eventAggregator_ == nullptr) {
        throw Runtime::ArgumentNullError("eventAggregator");
    }
    if (appLifecycleDispatcher_ == nullptr) {
        throw Runtime::ArgumentNullError("appLifecycleDispatcher");
    }
    if (plugins_ == nullptr) {
        throw Runtime::ArgumentNullError("plugins");
    }
}

CommonAppHost::~CommonAppHost() = default;

// Needs a host already owned by a shared_ptr, so it cannot be called from the constructor.
// registered_ tells Dispose that there is a registration to withdraw.
void CommonAppHost::RegisterInContainer() {
    Ioc::CreateService(*serviceContainer_)
        .SetImplementationInstance(std::static_pointer_cast<Runtime::Object>(shared_from_this()))
        .BindTo<IAppHost>(Ioc::ServiceBindingOptions::Exclusive)
        .AsSingleton();
    registered_ = true;
}

void CommonAppHost::ThrowIfDisposed() const {
    if (disposed_) {
        throw Runtime::ObjectDisposedError("CommonAppHost");
    }
}

std::shared_ptr<Storage::IStorageService> CommonAppHost::StorageService() {
    ThrowIfDisposed();
    // Resolved on the first call and kept, so later calls do not ask the container again.
    if (storageService_ == nullptr) {
        storageService_ = IAppHostStorage::Installed().ResolveService(*serviceContainer_);
    }
    return storageService_;
}

Engine::GameObject* CommonAppHost::HostObject() const {
    CommonAppHostComponent* component = appHostComponent_.Get();
    return component == nullptr ? nullptr : component->gameObject();
}

Runtime::Task<void> CommonAppHost::RunAsync() {
    if (disposed_) {
        return Runtime::Task<void>::FromException(
            std::make_exception_ptr(Runtime::ObjectDisposedError("CommonAppHost")));
    }
    // The shared pointer becomes a parameter of the coroutine and keeps the host alive across its
    // waits, even when the caller holds no reference, as in BuildAndRunAsync.
    return Run(shared_from_this());
}

// The run's steps that do not wait, each giving its error instead of raising it (see host/Settled.h).
std::exception_ptr CommonAppHost::CreateHostObject(const std::shared_ptr<CommonAppHost>& self) {
    try {
        Engine::GameObject* object = Engine::GameObject::Create("ZellumAppHost");
        CommonAppHostComponent* component = object->AddComponent<CommonAppHostComponent>();
        component->SetAppHost(self);
        // Stored before the last step, so that Undo finds the object if that step fails.
        self->appHostComponent_ = component;
        Engine::Object::DontDestroyOnLoad(object);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::exception_ptr CommonAppHost::Launch(const std::shared_ptr<CommonAppHost>& self) {
    try {
        self->ProcessAppLaunch();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

Runtime::Task<void> CommonAppHost::Run(std::shared_ptr<CommonAppHost> self) {
    if (self->runStarted_) {
        throw Runtime::InvalidOperationError("The application host has already been run.");
    }
    // Attached before the flag is set: when another host is active this throws, and the refused
    // host stays unmarked with nothing to undo.
    AppHost::AttachAppHost(self);
    self->runStarted_ = true;
    std::exception_ptr error = CreateHostObject(self);
    if (error == nullptr) {
        // Started turns an error thrown by the call itself into a failed task, and Settled waits
        // without rethrowing. Both kinds of failure thus end up in error and reach the single
        // cleanup below.
        error = ErrorOf(co_await Settled(Started([&] { return self->RunAsyncImpl(); })));
    }
    if (error == nullptr) {
        for (const auto& chunk : self->plugins_->Chunks()) {
            // Copies: a phase may add or remove plug-ins; this run goes on with the ones it found.
            const std::vector<std::shared_ptr<IAppHostPlugin>> plugins = chunk->Plugins();
            // A layer is configured completely before any of its plug-ins runs, and the next layer
            // starts only after those runs have ended. With a and b in layer 2 and c in layer 1:
            // configure a, b, run a, b, configure c, run c. The first error skips everything that
            // remains.
            for (std::size_t i = 0; i < plugins.size() && error == nullptr; ++i) {
                error = ErrorOf(co_await Settled(Started([&] { return plugins[i]->ConfigureAsync(self); })));
            }
            for (std::size_t i = 0; i < plugins.size() && error == nullptr; ++i) {
                error = ErrorOf(co_await Settled(Started([&] { return plugins[i]->RunAsync(self); })));
            }
            if (error != nullptr) {
                break;
            }
        }
    }
    if (error == nullptr) {
        error = Launch(self);
        if (error != nullptr) {
            // A failed launch counts as launched: the host stays attached with its object, whose destruction
            // quits it, so the handlers that did launch also pause and quit.
            std::rethrow_exception(error);
        }
    }
    if (error != nullptr) {
        self->Undo();
        // Cleared only after the undo, so that the same host can be run again.
        self->runStarted_ = false;
        std::rethrow_exception(error);
    }
}

void CommonAppHost::Undo() {
    if (CommonAppHostComponent* component = appHostComponent_.Get()) {
        // Unhooked first: its destruction must not run a quit for a host that never launched.
        component->SetAppHost(nullptr);
        Engine::Object::DestroyImmediate(component->gameObject());
    }
    appHostComponent_ = nullptr;
    // Checked because the slot may have changed during the waits: another host must stay attached,
    // and detaching when not active would log a warning.
    if (AppHost::Instance().get() == this) {
        AppHost::DetachAppHost(AppHost::Instance());
    }
}

void CommonAppHost::ProcessAppLaunch() {
    if (isLaunched_) {
        return;
    }
    // Marked first and kept when a handler raises: the handlers that launched before it must still get their
    // pause and quit, and a later launch must not launch them a second time.
    isLaunched_ = true;
    appLifecycleDispatcher_->EnumerateForward([](IAppLifecycleHandler& handler) { handler.OnAppLaunch(); });
    OnAppLaunch();
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume() {
    if (!isLaunched_ || !isPaused_) {
        return;
    }
    // Changed before the handlers are called, so a resume requested by one of them returns at the
    // gate.
    isPaused_ = false;
    appLifecycleDispatcher_->EnumerateForward([](IAppLifecycleHandler& handler) { handler.OnAppResume(); });
    OnAppResume();
}

void CommonAppHost::ProcessAppPause() {
    if (!isLaunched_ || isPaused_) {
        return;
    }
    // The mirror image of resume: the host's own hook comes first, then the handlers in reverse.
    // Handlers 1, 2 and the host resume in that order and pause as host, 2, 1.
    isPaused_ = true;
    OnAppPause();
    appLifecycleDispatcher_->EnumerateBackward([](IAppLifecycleHandler& handler) { handler.OnAppPause(); });
}

void CommonAppHost::ProcessAppQuit() {
    if (!isLaunched_) {
        return;
    }
    // Held for the whole quit: detaching may drop the last other reference.
    const std::shared_ptr<CommonAppHost> keepAlive = shared_from_this();
    std::vector<std::exception_ptr> errors;
    // Pause, the host's quit hook and the handlers' quit are guarded separately, so an error in
    // one does not keep the later ones from running.
    try {
        ProcessAppPause();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    try {
        OnAppQuit();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    appLifecycleDispatcher_->EnumerateBackwardSafely([](IAppLifecycleHandler& handler) { handler.OnAppQuit(); },
                                                     errors);
    // Makes a second quit return at once. runStarted_ stays set, so a host that has quit refuses
    // another RunAsync.
    isLaunched_ = false;
    isPaused_ = true;
    AppHost::DetachAppHost(keepAlive);
    // Raised last, when the host is already detached. Even a single error arrives inside an
    // AggregateError.
    if (!errors.empty()) {
        throw Runtime::AggregateError(std::move(errors));
    }
}

void CommonAppHost::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (registered_) {
        // Describes the same instance and exclusive IAppHost binding that RegisterInContainer set
        // up; keep the two in step. Because of shared_from_this, a registered host must be
        // disposed while a shared_ptr still owns it, not from its destructor.
        serviceContainer_->RemoveService(IocCore::ServiceDescriptor<>(
            std::static_pointer_cast<Runtime::Object>(shared_from_this()),
            {Ioc::ServiceBinding{&Runtime::TypeOf<IAppHost>(), Ioc::ServiceBindingOptions::Exclusive}}));
        registered_ = false;
    }
    storageService_ = nullptr;
    serviceContainer_ = nullptr;
    eventAggregator_ = nullptr;
}

} // namespace Modules::Zellum
