#include "bridge/DeviceInfo.h"

#include "framework/runtime/ThreadDispatcher.h"
#include "platform/java/DesktopDevice.h"
#include "platform/java/JavaVm.h"

std::string DeviceInfo::UUID() {
    return Platform::Java::DesktopDevice::Facts().deviceUniqueIdentifier;
}

std::string DeviceInfo::OperationSystemVersion() {
    return Modules::General::ThreadDispatcher::CheckThreadAttach([] {
        Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
        const Platform::Java::JavaClassHandle version = vm.FindClass("android.os.Build$VERSION");
        return vm.GetStaticStringField(version, "RELEASE").value_or("");
    });
}

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
    const Platform::Java::DeviceFacts facts = Platform::Java::DesktopDevice::Facts();
    return ClassOf(facts.processorFrequency, facts.systemMemorySize, facts.processorCount);
}

// The limits are inclusive: 1400 MHz, 1000 MB and 4 processors give High, while 1399 MHz gives
// TooLow whatever the rest.
DeviceInfo::PerformanceClass DeviceInfo::ClassOf(int processorFrequencyMhz, int systemMemoryMb, int processorCount) {
    if (processorFrequencyMhz < LIMIT_PROCESSOR_MHZ || systemMemoryMb < LIMIT_RAM_MB ||
        processorCount < LIMIT_PROCESSOR_CORES) {
        return PerformanceClass::TooLow;
    }
    return PerformanceClass::High;
}
