#pragma once
// ServiceContainerOptions: how a container behaves, fixed by whoever creates it.

#include <cstdint>
#include <memory>

namespace IocCore {

enum class ServiceContainerMode : std::int32_t {
    RuntimeMultiThread = 0,
};

class ServiceContainerOptions {
public:
    // Only RuntimeMultiThread exists; a container refuses any other value.
    ServiceContainerMode Mode = ServiceContainerMode::RuntimeMultiThread;
    // A scope also owns (and disposes) the disposable transient instances it builds.
    bool CaptureDisposableTransientServices = false;
    // A constructor parameter that nothing answers does not rule its constructor out: it receives none, or the
    // zero value of a plain value type.
    bool AllowToInjectDefaults = false;

    // One shared object with every field at its default. It is immutable, so that no caller can change the
    // behaviour of every container that was created without options.
    static const std::shared_ptr<const ServiceContainerOptions>& Default();
};

} // namespace IocCore
