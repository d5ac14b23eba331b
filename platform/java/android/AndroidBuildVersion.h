#pragma once
// AndroidBuildVersion: the Java class android.os.Build$VERSION of the simulated Java side, whose static field
// RELEASE is the system's release text: on the desktop, the release of the running system (DesktopDevice.h).
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"

#include <string_view>

namespace Platform::Java::Android {

class AndroidBuildVersion final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "android.os.Build$VERSION";

    explicit AndroidBuildVersion(JavaVm& vm);
};

} // namespace Platform::Java::Android
