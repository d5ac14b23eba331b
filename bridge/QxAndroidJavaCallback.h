#pragma once
// QxAndroidJavaCallback: the factory of the callback proxies that the bridge's wrappers pass to the plug-in.
// ProxyCallback(delegate, time) makes a new proxy (JavaProxyCallback.h) for a delegate of one of the nineteen
// callback shapes, delivered by the time rule of QxAndroidCallback.h: a negative time (or not a number) at once
// on the plug-in's thread, 0 or more on the main thread after that many seconds of unscaled time. An empty
// delegate is allowed: its proxy takes reports and does nothing. The proxy is made inside an attached section
// (ThreadDispatcher::CheckThreadAttach).
//
// The shapes, in declaration order (strings and string arrays are nullable, QxAndroidCallback.h):
//    1 ()                          2 (string)                     3 (string, bool)        4 (string, int)
//    5 (string, string)            6 (string, string, bool, bool) 7 (bool)                8 (int)
//    9 (string, string, string, int)                             10 (string, string, int)
//   11 (string, string, int, int) 12 (int, bool)                 13 (string array)       14 (int, string, string)
//   15 (int, string)              16 (int, int, string)          17 (int, int, string, string)
//   18 (int, int, int, string)    19 (int, int, int, string, string)
// A delegate of another parameter list does not compile.
//
// Thread safety: ProxyCallback on the main thread (all proxies of the system are made there).

#include "bridge/JavaProxyCallback.h"
#include "bridge/QxAndroidCallback.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "runtime/Delegate.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace QxAndroidCallbackDetail {

template <class... Args> struct IsShape : std::false_type {};
using S = QxJavaString;
using I = std::int32_t;
template <> struct IsShape<> : std::true_type {};
template <> struct IsShape<S> : std::true_type {};
template <> struct IsShape<S, bool> : std::true_type {};
template <> struct IsShape<S, I> : std::true_type {};
template <> struct IsShape<S, S> : std::true_type {};
template <> struct IsShape<S, S, bool, bool> : std::true_type {};
template <> struct IsShape<bool> : std::true_type {};
template <> struct IsShape<I> : std::true_type {};
template <> struct IsShape<S, S, S, I> : std::true_type {};
template <> struct IsShape<S, S, I> : std::true_type {};
template <> struct IsShape<S, S, I, I> : std::true_type {};
template <> struct IsShape<I, bool> : std::true_type {};
template <> struct IsShape<QxJavaStringArray> : std::true_type {};
template <> struct IsShape<I, S, S> : std::true_type {};
template <> struct IsShape<I, S> : std::true_type {};
template <> struct IsShape<I, I, S> : std::true_type {};
template <> struct IsShape<I, I, S, S> : std::true_type {};
template <> struct IsShape<I, I, I, S> : std::true_type {};
template <> struct IsShape<I, I, I, S, S> : std::true_type {};

} // namespace QxAndroidCallbackDetail

class QxAndroidJavaCallback final {
public:
    using JavaProxyCallback = ::JavaProxyCallback;

    QxAndroidJavaCallback() = delete;

    template <class... Args>
    static std::shared_ptr<JavaProxyCallback> ProxyCallback(Runtime::Delegate<void(Args...)> callback, float time) {
        static_assert(QxAndroidCallbackDetail::IsShape<Args...>::value, "not one of the nineteen callback shapes");
        return Modules::General::ThreadDispatcher::CheckThreadAttach([&] {
            return std::make_shared<JavaProxyCallback>(std::make_shared<QxAndroidCallback>(std::move(callback), time));
        });
    }
};
