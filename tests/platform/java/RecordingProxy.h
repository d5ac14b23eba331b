#pragma once
// A callback proxy for the plug-in classes' tests: it keeps every call it gets, as one line of text (the method's
// name, then each argument: numbers and booleans as written, strings quoted, null as null), and lets a test wait
// until a number of calls has arrived, since the classes answer on their own threads.

#include "platform/java/JavaProxy.h"
#include "platform/java/JavaValue.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace PlatformTests {

class RecordingProxy final : public Platform::Java::JavaProxy {
public:
    BRINDLE_OBJECT(RecordingProxy)

    RecordingProxy() : JavaProxy("com.tarnkit.QxActivity.ITarnkitCallback") {}

    // The calls so far, once at least `count` have arrived or after `timeout`.
    std::vector<std::string> WaitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, timeout, [&] { return calls_.size() >= count; });
        return calls_;
    }

    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

protected:
    Platform::Java::JavaValue Invoke(std::string_view method,
                                     const std::vector<Platform::Java::JavaValue>& arguments) override {
        std::string line(method);
        for (const Platform::Java::JavaValue& argument : arguments) {
            line += " " + Text(argument);
        }
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(line));
        }
        arrived_.notify_all();
        return {};
    }

private:
    static std::string Text(const Platform::Java::JavaValue& value) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            return *flag ? "true" : "false";
        }
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            return std::to_string(*number);
        }
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            return std::to_string(*number);
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            return "'" + *text + "'";
        }
        return std::string(Platform::Java::JavaKindName(value));
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> calls_;
};
BRINDLE_TYPE(RecordingProxy, "PlatformTests", "RecordingProxy", Bases<Platform::Java::JavaProxy>);

} // namespace PlatformTests
