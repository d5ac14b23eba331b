#pragma once
// AppHostJavaClass: the host framework's Java class "org.zellum.foundation.apphost.AppHost" of the simulated Java
// side. Its static method "run" (no arguments, no result) is where the device starts the Java half of the host;
// here there is nothing to start, so it only counts its calls, and a test can make it fail.
//
// Thread safety: any thread (the counter and the script are atomic).

#include "platform/java/JavaClass.h"

#include <atomic>
#include <string_view>

namespace Platform::Java::Zellum {

class AppHostJavaClass final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "org.zellum.foundation.apphost.AppHost";

    explicit AppHostJavaClass(JavaVm& vm);

    // How often "run" was called (failing calls included).
    int RunCount() const noexcept { return runCount_.load(); }
    // When set, "run" throws the Java exception "java.lang.IllegalStateException: the application host cannot
    // start" instead of returning.
    void SetFailRun(bool fail) noexcept { failRun_ = fail; }

    // The counter and the script back to their start, with the base's log and hooks.
    void Reset() override;

private:
    std::atomic<int> runCount_{0};
    std::atomic<bool> failRun_{false};
};

} // namespace Platform::Java::Zellum
