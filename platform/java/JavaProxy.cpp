/*
 * Forwards a call from the Java side to the derived class's Invoke and turns anything thrown on
 * the way into an empty result, with one log entry under "interface.method".
 */
#include "platform/java/JavaProxy.h"

#include "engine/core/Debug.h"
#include "runtime/Errors.h"

#include <exception>
#include <utility>

namespace Platform::Java {

JavaProxy::JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {
    if (interfaceName_.empty()) {
        throw Runtime::ArgumentError("A Java proxy implements a named interface.", "interfaceName");
    }
}

std::optional<JavaValue> JavaProxy::CallFromJava(std::string_view method,
                                                 const std::vector<JavaValue>& arguments) noexcept {
    try {
        return Invoke(method, arguments);
    } catch (...) {
        // Building the text or logging can throw too, and an exception leaving this noexcept
        // function would end the process.
        try {
            Engine::Debug::LogException(std::current_exception(), interfaceName_ + "." + std::string(method));
        } catch (...) {
            // The log itself failed (out of memory): the call still fails quietly rather than end the process.
        }
        // Differs from a void method's success, which is a JavaValue holding null.
        return std::nullopt;
    }
}

void JavaProxy::ThrowNoSuchMethod(std::string_view method, const std::vector<JavaValue>& arguments) const {
    throw Runtime::NotSupportedError("No such proxy method: " + interfaceName_ + "." + std::string(method) + "(" +
                                     std::to_string(arguments.size()) + " arguments)");
}

} // namespace Platform::Java
