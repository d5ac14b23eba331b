#pragma once
// QxAndroidCallback: one delegate of a callback proxy (QxAndroidJavaCallback.h) with its delivery time, and the
// delivery rule. DynamicInvoke(args) delivers one report:
//   - nothing when the delegate is empty;
//   - a time that is not 0 or more (negative, or not a number): the delegate runs at once, on the calling
//     thread (the plug-in's);
//   - otherwise a one-shot task goes to the main-thread scheduler (Scheduler::CallMethodWithDelay) with that
//     delay in unscaled time, so time 0 runs at the scheduler's next frame update whatever the time scale; the
//     task holds the arguments until then and runs the delegate once on the main thread.
// The delegate receives the arguments converted to its parameters; a report whose arguments do not fit them (a
// report of another shape) fails with ArgumentError on the thread that runs the delivery.
//
// Delayed deliveries are queued under an owner that lives as long as the process, not under a scene object, so
// a report the plug-in sent is delivered even when scene objects are destroyed before it falls due (a scene
// load).
//
// Thread safety: DynamicInvoke from any thread; Setup and the reads are guarded.

#include "platform/java/JavaValue.h"
#include "runtime/Delegate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A Java string as a callback's parameter: none for a Java null.
using QxJavaString = std::optional<std::string>;
// A Java String[] as a callback's parameter: none for a Java null.
using QxJavaStringArray = std::optional<Platform::Java::JavaStringArray>;

namespace QxAndroidCallbackDetail {

// The argument `value` as a delegate parameter of type P; ArgumentError when it does not fit.
template <class P> P Convert(const Platform::Java::JavaValue& value, std::size_t position);

[[noreturn]] void ThrowArgumentCount(std::size_t expected, std::size_t given);

} // namespace QxAndroidCallbackDetail

class QxAndroidCallback {
public:
    using Arguments = std::vector<Platform::Java::JavaValue>;

    template <class... Args> QxAndroidCallback(Runtime::Delegate<void(Args...)> callback, float time) {
        Setup(std::move(callback), time);
    }

    // Replaces the delegate and the time.
    template <class... Args> void Setup(Runtime::Delegate<void(Args...)> callback, float t) {
        Invoker invoker;
        if (!callback.IsEmpty()) {
            invoker = [callback](const Arguments& args) {
                if (args.size() != sizeof...(Args)) {
                    QxAndroidCallbackDetail::ThrowArgumentCount(sizeof...(Args), args.size());
                }
                Call(callback, args, std::index_sequence_for<Args...>{});
            };
        }
        const std::lock_guard lock(mutex_);
        invoker_ = std::move(invoker);
        time_ = t;
    }

    // Whether a delegate is set.
    bool HasProxyCallback() const;
    float time() const;

    // Delivers one report by the time rule (see the header).
    void DynamicInvoke(Arguments args) const;

private:
    using Invoker = std::function<void(const Arguments&)>;

    template <class... Args, std::size_t... I>
    static void Call(const Runtime::Delegate<void(Args...)>& callback, const Arguments& args,
                     std::index_sequence<I...> /*indices*/) {
        callback(QxAndroidCallbackDetail::Convert<Args>(args[I], I)...);
    }

    mutable std::mutex mutex_;
    Invoker invoker_;
    float time_ = -1.0F;
};
