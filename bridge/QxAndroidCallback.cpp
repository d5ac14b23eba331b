/*
 * Delivers a plug-in report to a C++ delegate, either at once or through the main-thread
 * scheduler. DynamicInvoke picks the path from the stored time, then the invoker built by Setup
 * checks the argument count and converts each argument with the Convert specializations. A
 * mismatch in count or kind throws ArgumentError from inside the invoker, before the delegate
 * runs.
 */
#include "bridge/QxAndroidCallback.h"

#include "framework/runtime/Scheduler.h"
#include "runtime/Errors.h"

#include <cmath>

namespace {

// The owner of every delayed delivery: it lives as long as the process.
const int deliveryOwner = 0;

// Positions count from 0 in the code but from 1 in the message, so position 0 reads as argument 1.
[[noreturn]] void ThrowKind(const Platform::Java::JavaValue& value, std::size_t position, const char* expected) {
    throw Runtime::ArgumentError(std::string("A report's argument ") + std::to_string(position + 1) + " of kind '" +
                                     Platform::Java::JavaKindName(value) + "' cannot be converted to the callback's " +
                                     expected + " parameter.",
                                 "args");
}

} // namespace

namespace QxAndroidCallbackDetail {

// Only an exact bool fits: an int of 1 or a Java null ends in the error.
template <> bool Convert<bool>(const Platform::Java::JavaValue& value, std::size_t position) {
    if (const bool* held = std::get_if<bool>(&value)) {
        return *held;
    }
    ThrowKind(value, position, "boolean");
}

template <> std::int32_t Convert<std::int32_t>(const Platform::Java::JavaValue& value, std::size_t position) {
    if (const std::int32_t* held = std::get_if<std::int32_t>(&value)) {
        return *held;
    }
    ThrowKind(value, position, "int");
}

template <> QxJavaString Convert<QxJavaString>(const Platform::Java::JavaValue& value, std::size_t position) {
    // Null is tested first because it is a legal string here, unlike for the bool and int
    // conversions.
    if (Platform::Java::IsJavaNull(value)) {
        return std::nullopt;
    }
    if (const std::string* held = std::get_if<std::string>(&value)) {
        return *held;
    }
    ThrowKind(value, position, "string");
}

template <> QxJavaStringArray Convert<QxJavaStringArray>(const Platform::Java::JavaValue& value, std::size_t position) {
    if (Platform::Java::IsJavaNull(value)) {
        return std::nullopt;
    }
    if (const auto* held = std::get_if<Platform::Java::JavaStringArray>(&value)) {
        return *held;
    }
    ThrowKind(value, position, "string array");
}

// Thrown before any argument is indexed, which keeps args[I] in range for a report that is too
// short.
void ThrowArgumentCount(std::size_t expected, std::size_t given) {
    throw Runtime::ArgumentError("A report of " + std::to_string(given) +
                                     " arguments cannot be delivered to a callback of " + std::to_string(expected) +
                                     " parameters.",
                                 "args");
}

} // namespace QxAndroidCallbackDetail

bool QxAndroidCallback::HasProxyCallback() const {
    const std::lock_guard lock(mutex_);
    // Setup leaves the invoker empty for an empty delegate, so this tells the two cases apart.
    return static_cast<bool>(invoker_);
}

float QxAndroidCallback::time() const {
    const std::lock_guard lock(mutex_);
    return time_;
}

void QxAndroidCallback::DynamicInvoke(Arguments args) const {
    // Invoker and time are copied under one lock, so they belong to the same Setup. The delegate
    // then runs unlocked and may itself call Setup on this object without deadlock.
    Invoker invoker;
    float t = 0.0F;
    {
        const std::lock_guard lock(mutex_);
        invoker = invoker_;
        t = time_;
    }
    if (!invoker) {
        return;
    }
    // NaN compares false with everything, so it takes the immediate path with the negative times.
    if (!(t >= 0.0F)) {
        invoker(args);
        return;
    }
    // The task owns its invoker and arguments, so a later Setup or the destruction of this object
    // does not affect it. A time of -1 never gets here, while 0.5 waits half a second of unscaled
    // time.
    Scheduler::CallMethodWithDelay(
        &deliveryOwner, Scheduler::Callback([invoker = std::move(invoker), args = std::move(args)] { invoker(args); }),
        t, true);
}
