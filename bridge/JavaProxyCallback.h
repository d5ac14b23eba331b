#pragma once
// JavaProxyCallback (QxAndroidJavaCallback::JavaProxyCallback): the Java object a callback proxy is, an
// implementation of the plug-in's callback interface "com.tarnkit.QxActivity.ITarnkitCallback" whose method
// "OnCallback" the plug-in calls, on its own thread, with one of the nineteen parameter lists of the callback
// shapes (QxAndroidJavaCallback.h). A call is dispatched by its argument kinds as Java dispatches overloads: a
// string or string array parameter takes a null too. Each call becomes one report of the proxy's
// QxAndroidCallback (its argument list, in parameter order); a call that matches no overload fails with the
// bridge's no-such-method error, and one that matches another shape than the proxy's delegate fails in the
// delivery.
//
// Errors of immediate deliveries stop at the Java entry point (JavaProxy::CallFromJava): they are logged and the
// plug-in's thread goes on.
//
// Making a proxy also makes the scene object "AndroidCallbacksDummy" (empty, not kept across scene loads) when
// it is missing or destroyed and the proxy is made on the main thread, where scene objects are made.
//
// Thread safety: OnCallback from any thread; proxies are made on the main thread.

#include "bridge/QxAndroidCallback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaValue.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string_view>
#include <vector>

class JavaProxyCallback final : public Platform::Java::JavaProxy {
public:
    BRINDLE_OBJECT(JavaProxyCallback)

    static constexpr std::string_view TARNKIT_INTERFACE_CALLBACK = "com.tarnkit.QxActivity.ITarnkitCallback";

    explicit JavaProxyCallback(std::shared_ptr<QxAndroidCallback> callback);

    const std::shared_ptr<QxAndroidCallback>& proxyCallback() const noexcept { return proxyCallback_; }

    // The scene object deliveries belong to while it lives (main thread).
    static Engine::GameObject* dummyObject() noexcept { return dummyObject_.Get(); }

    // Whether `arguments` fit the parameter list of one of the nineteen shapes.
    static bool MatchesAShape(const std::vector<Platform::Java::JavaValue>& arguments);

protected:
    Platform::Java::JavaValue Invoke(std::string_view method,
                                     const std::vector<Platform::Java::JavaValue>& arguments) override;

private:
    static Engine::Ref<Engine::GameObject> dummyObject_;
    std::shared_ptr<QxAndroidCallback> proxyCallback_;
};
BRINDLE_TYPE(JavaProxyCallback, "", "JavaProxyCallback", Bases<Platform::Java::JavaProxy>);
