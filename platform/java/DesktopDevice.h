#pragma once
// DesktopDevice: the facts of the device the game runs on, as the desktop stands in for the phone: what the
// engine's device information and the Java side's android.os.Build$VERSION answer.
//
//   - deviceUniqueIdentifier: a random identifier made on the first run and kept in the file "device_id" of the
//     persistent data folder, so that it stays the same from run to run. It is not the host's machine id, which
//     identifies the computer to every program on it and is not ours to hand out. When the data folder cannot
//     be used, an identifier for this run only is made (with a warning).
//   - processorFrequency (MHz): the highest frequency the processors report (cpufreq, else /proc/cpuinfo); 0 when
//     the system tells none.
//   - processorCount: the hardware threads; systemMemorySize (MB): the physical memory.
//   - osRelease: VERSION_ID of /etc/os-release, else the kernel release.
// The facts are read once, on first use. Tests replace them with SetFacts.
//
// Thread safety: Facts and SetFacts from any thread.

#include <optional>
#include <string>

namespace Platform::Java {

struct DeviceFacts {
    std::string deviceUniqueIdentifier;
    int processorFrequency = 0;
    int processorCount = 0;
    int systemMemorySize = 0;
    std::string osRelease;
};

class DesktopDevice {
public:
    DesktopDevice() = delete;

    static DeviceFacts Facts();
    // Replaces the facts (tests); none reads them from the system again at the next use.
    static void SetFacts(std::optional<DeviceFacts> facts);

    // The facts of this machine, with the identifier kept in (or made in) `dataFolder`.
    static DeviceFacts ReadFromSystem(const std::string& dataFolder);
    // The identifier kept in `dataFolder`, made and stored there when it has none (or an unreadable one).
    static std::string DeviceIdentifier(const std::string& dataFolder);
};

} // namespace Platform::Java
