/*
 * Receives the plug-in's calls and passes them on to the proxy's callback. Invoke checks the
 * method name and, through MatchesAShape and Fits, the argument kinds before it hands the
 * unchanged list to DynamicInvoke. The scene object is shared by all proxies, while each proxy
 * holds its own callback.
 */
#include "bridge/JavaProxyCallback.h"

#include "framework/runtime/ThreadDispatcher.h"

#include <array>
#include <string>
#include <thread>
#include <utility>
#include <variant>

namespace {

// The parameter lists of the nineteen shapes, in declaration order: S string, B bool, I int, A string array.
constexpr std::array<std::string_view, 19> kShapes = {"",   "S",    "SB",   "SI",   "SS",   "SSBB", "B",
                                                      "I",  "SSSI", "SSI",  "SSII", "IB",   "A",    "ISS",
                                                      "IS", "IIS",  "IISS", "IIIS", "IIISS"};

bool Fits(const Platform::Java::JavaValue& value, char kind) {
    switch (kind) {
    case 'S':
        return Platform::Java::IsJavaNull(value) || std::holds_alternative<std::string>(value);
    case 'A':
        return Platform::Java::IsJavaNull(value) || std::holds_alternative<Platform::Java::JavaStringArray>(value);
    case 'B':
        return std::holds_alternative<bool>(value);
    // Only 'I' reaches this case, given the letters in kShapes. As with a bool, a null does not
    // fit.
    default:
        return std::holds_alternative<std::int32_t>(value);
    }
}

} // namespace

Engine::Ref<Engine::GameObject> JavaProxyCallback::dummyObject_;

JavaProxyCallback::JavaProxyCallback(std::shared_ptr<QxAndroidCallback> callback)
    : Platform::Java::JavaProxy(std::string(TARNKIT_INTERFACE_CALLBACK)), proxyCallback_(std::move(callback)) {
    // Off the main thread the proxy is still built, but the scene object is left as it is.
    if (!dummyObject_ && Modules::General::ThreadDispatcher::IsMainThread(std::this_thread::get_id())) {
        dummyObject_ = Engine::GameObject::Create("AndroidCallbacksDummy");
    }
}

bool JavaProxyCallback::MatchesAShape(const std::vector<Platform::Java::JavaValue>& arguments) {
    for (const std::string_view shape : kShapes) {
        if (shape.size() != arguments.size()) {
            continue;
        }
        // An empty argument list matches the empty shape, as the loop does not run. A null
        // followed by 5 matches "SI".
        bool fits = true;
        for (std::size_t i = 0; i < shape.size() && fits; ++i) {
            fits = Fits(arguments[i], shape[i]);
        }
        if (fits) {
            return true;
        }
    }
    return false;
}

Platform::Java::JavaValue JavaProxyCallback::Invoke(std::string_view method,
                                                    const std::vector<Platform::Java::JavaValue>& arguments) {
    if (method != "OnCallback" || !MatchesAShape(arguments)) {
        ThrowNoSuchMethod(method, arguments);
    }
    // Without a callback, a matching call is accepted and does nothing; a mismatched one has
    // already failed above.
    if (proxyCallback_ != nullptr) {
        proxyCallback_->DynamicInvoke(arguments);
    }
    return {};
}
