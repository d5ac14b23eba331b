#pragma once
// AppHostJavaClass: the host framework's Java class "org.zellum.foundation.apphost.AppHost" on this machine. Its
// static method "run" (no arguments, no result) is where the device starts the Java half of the host; here there
// is nothing to start, so it only counts its calls, and a test can make it fail.
//
// Thread safety: any thread (the counters are atomic).

#include "platform/java/JavaClass.h"

#include <atomic>
#include <memory>

namespace Platform::Java::Zellum {

class AppHostJavaClass final : public JavaClass {
public:
    BRINDLE_OBJECT(AppHostJavaClass)

    static constexpr std::string_view kName = "org.zellum.foundation.apphost.AppHost";

    AppHostJavaClass() : JavaClass(std::string(kName)) {}

    // The registered instance.
    static AppHostJavaClass& Instance();

    int RunCount() const noexcept { return runCount_.load(); }
    // When set, "run" fails with a JavaError (a Java exception) instead of returning.
    void SetFailRun(bool fail) noexcept { failRun_ = fail; }
    // Counters and script back to their start.
    void Reset() noexcept;

protected:
    JavaValue InvokeStatic(std::string_view method, const std::vector<JavaValue>& arguments) override;

private:
    std::atomic<int> runCount_{0};
    std::atomic<bool> failRun_{false};
};
BRINDLE_TYPE(AppHostJavaClass, "Platform.Java.Zellum", "AppHostJavaClass", Bases<JavaClass>);

} // namespace Platform::Java::Zellum
