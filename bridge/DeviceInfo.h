#pragma once
// DeviceInfo: the device's identifier, the system's release text and a coarse performance class. Nothing in the
// game reads it.
//
//   - UUID: the engine's device identifier (on the desktop, Platform::Java::DesktopDevice).
//   - OperationSystemVersion: the static field RELEASE of the Java class android.os.Build$VERSION, read through a
//     new class handle on each read, inside an attached section (ThreadDispatcher::CheckThreadAttach), so any
//     thread may read it. A Java null reads as "".
//   - CurrentClass: TooLow when the processor frequency is below LIMIT_PROCESSOR_MHZ, or the memory below
//     LIMIT_RAM_MB, or the processor count below LIMIT_PROCESSOR_CORES, tested in that order; otherwise High.
//     ClassOf applies the same rule to given figures.
//
// Thread safety: any thread.

#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <string>

class DeviceInfo final {
public:
    static constexpr int LIMIT_PROCESSOR_MHZ = 1400;
    static constexpr int LIMIT_RAM_MB = 1000;
    static constexpr int LIMIT_PROCESSOR_CORES = 4;

    enum class PerformanceClass { TooLow = 0, iPhone4 = 1, iPhone4S = 2, iPad3 = 3, iPad4 = 4, iPhone5 = 5, High = 6 };

    DeviceInfo() = delete;

    static std::string UUID();
    static std::string OperationSystemVersion();
    static PerformanceClass CurrentClass();
    static PerformanceClass ClassOf(int processorFrequencyMhz, int systemMemoryMb, int processorCount);
};
BRINDLE_TYPE(DeviceInfo, "", "DeviceInfo");
BRINDLE_NESTED_ENUM(DeviceInfo::PerformanceClass, DeviceInfo, "PerformanceClass", TooLow, iPhone4, iPhone4S, iPad3,
                    iPad4, iPhone5, High);
