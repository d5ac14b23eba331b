#pragma once
// The simulated Java side's bridge from Java interfaces to C++ objects (namespace Platform::Java): a JavaProxy is
// a C++ object that stands, for the Java side, as an implementation of one Java interface named by its fully
// qualified name ("org.zellum.foundation.callbacks.EngineBooleanCallback"). The Java side (the in-house plug-in
// classes, or a test acting for them) calls a method of the interface with CallFromJava(method, arguments), on
// whatever thread it runs on; the proxy's Invoke implements the methods.
//
// CallFromJava is an entry point from the Java side, so nothing thrown inside it may cross back: an error of the
// method (or of a method the proxy does not have, a NotSupportedError, or arguments of the wrong kind) is caught,
// written to the engine log as an exception naming the interface and the method, and reported to the caller as a
// failed call (no result), as the Java side would see an exception of its proxy.
//
// Thread safety: CallFromJava may be called from any thread; a proxy's methods run on the calling thread, so a
// proxy that keeps state guards it itself.

#include "platform/java/JavaValue.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java {

class JavaProxy : public virtual Runtime::Object {
public:
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;
    ~JavaProxy() override = default;

    // The Java interface this proxy implements.
    const std::string& InterfaceName() const noexcept { return interfaceName_; }

    // The Java side calls `method` of the interface. The method's result, or none when it failed (logged).
    std::optional<JavaValue> CallFromJava(std::string_view method, const std::vector<JavaValue>& arguments) noexcept;

protected:
    // ArgumentError("interfaceName") for an empty name.
    explicit JavaProxy(std::string interfaceName);

    // Runs `method` with `arguments`; its result (null for a void method). ThrowNoSuchMethod for a method the
    // interface does not have, or not with these arguments.
    virtual JavaValue Invoke(std::string_view method, const std::vector<JavaValue>& arguments) = 0;

    // NotSupportedError "No such proxy method: <interface>.<method>(<n> arguments)".
    [[noreturn]] void ThrowNoSuchMethod(std::string_view method, const std::vector<JavaValue>& arguments) const;

private:
    std::string interfaceName_;
};
BRINDLE_TYPE(JavaProxy, "Platform.Java", "JavaProxy", Abstract);

} // namespace Platform::Java
