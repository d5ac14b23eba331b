#include "platform/java/android/AndroidBuildVersion.h"

#include "platform/java/DesktopDevice.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaVm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Java::DesktopDevice;
using Platform::Java::DeviceFacts;
using Platform::Java::JavaVm;

// The bridge reads the system's release as android.os.Build$VERSION.RELEASE: found by that name in the process's
// VM, it gives the device's release at each reading (the facts may be replaced after the class was made).
TEST(AndroidBuildVersionTest, ReleaseIsTheDevicesReleaseAtEachReading) {
    JavaVm& vm = JavaVm::Current();
    const auto version = vm.FindClass("android.os.Build$VERSION");
    for (const char* release : {"13", "11", ""}) {
        DesktopDevice::SetFacts(DeviceFacts{"fixed", 1000, 2, 512, release});
        EXPECT_EQ(vm.GetStaticStringField(version, "RELEASE"), release);
    }
    DesktopDevice::SetFacts(std::nullopt);
    EXPECT_EQ(vm.GetStaticStringField(version, "RELEASE"), DesktopDevice::Facts().osRelease);
    EXPECT_THROW(vm.GetStaticStringField(version, "SDK_INT"), Platform::Java::JavaException)
        << "the class has no field but RELEASE";
}

} // namespace
