/*
 * Supplies RELEASE through a function that asks DesktopDevice for its facts, so no release text is
 * kept in this class.
 */
#include "platform/java/android/AndroidBuildVersion.h"

#include "platform/java/DesktopDevice.h"

#include <string>

namespace Platform::Java::Android {

AndroidBuildVersion::AndroidBuildVersion(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefineStaticStringField("RELEASE", [] { return std::optional<std::string>(DesktopDevice::Facts().osRelease); });
}

} // namespace Platform::Java::Android
