/*
 * Collects the machine's facts from system files and calls, and keeps them in one slot guarded by
 * a mutex. Facts fills the slot at its first use and hands out copies; SetFacts replaces or
 * empties it. The readers fall back from one source to the next and end in 0 or an empty string
 * instead of failing. The identifier is the one fact that is also written to disk, so a later run
 * finds it again.
 */
#include "platform/java/DesktopDevice.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/Paths.h"
#include "runtime/Guid.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>

namespace Platform::Java {

namespace {

constexpr std::string_view kIdentifierFile = "device_id";

// An empty optional means the facts are still to be read; the mutex guards both the test and the
// filling.
struct FactsSlot {
    std::mutex mutex;
    std::optional<DeviceFacts> facts;
};

FactsSlot& Slot() {
    static FactsSlot slot;
    return slot;
}

// Cuts white space at both ends; text of nothing but spaces becomes empty. The lambda takes
// unsigned char because std::isspace is undefined for negative char values.
std::string Trim(std::string text) {
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A kept identifier is a GUID's text; anything else was damaged and is made anew.
bool IsIdentifier(const std::string& text) {
    // 32 hex digits and 4 hyphens make the 36 characters.
    return text.size() == 36 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0 || c == '-'; });
}

int ReadProcessorFrequency() {
    // cpufreq gives kHz; /proc/cpuinfo the current MHz of each processor.
    std::ifstream cpufreq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long long kilohertz = 0;
    // A missing file, unreadable text or a zero falls through to /proc/cpuinfo. 3600000 kHz gives
    // 3600 MHz.
    if (cpufreq >> kilohertz && kilohertz > 0) {
        return static_cast<int>(kilohertz / 1000);
    }
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    double best = 0.0;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("cpu MHz", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                try {
                    // Keeps the highest processor's value, since idle ones may report less: 1200.5
                    // and 2400.9 end as 2400 after the cast. std::stod throws when no number
                    // follows the colon.
                    best = std::max(best, std::stod(line.substr(colon + 1)));
                } catch (const std::exception&) {
                    // A line the kernel wrote otherwise is skipped.
                }
            }
        }
    }
    return static_cast<int>(best);
}

int ReadSystemMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // The product is formed in long long because the byte count outgrows an int: 4194304 pages of
    // 4096 bytes are 17179869184 bytes, or 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
}

std::string ReadOsRelease() {
    std::ifstream osRelease("/etc/os-release");
    std::string line;
    while (std::getline(osRelease, line)) {
        if (line.rfind("VERSION_ID=", 0) == 0) {
            // 11 is the length of "VERSION_ID=". The quotes are optional in this file, so
            // VERSION_ID="22.04" and VERSION_ID=22.04 both give 22.04; the length test keeps a
            // lone quote from passing as a pair.
            std::string value = Trim(line.substr(11));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            if (!value.empty()) {
                return value;
            }
        }
    }
    utsname names{};
    if (uname(&names) == 0) {
        return names.release;
    }
    return "";
}

} // namespace

std::string DesktopDevice::DeviceIdentifier(const std::string& dataFolder) {
    const std::string path = Engine::Path::Combine(dataFolder, std::string(kIdentifierFile));
    try {
        if (Engine::File::Exists(path)) {
            // Trimming removes the newline written below, which would otherwise make the length
            // 37. An empty file fails the check and is replaced like a damaged one.
            std::string kept = Trim(Engine::File::ReadAllText(path));
            if (IsIdentifier(kept)) {
                return kept;
            }
            Engine::Debug::LogWarning("The device identifier in '" + path + "' is damaged; a new one is made.");
        }
        std::string made = Runtime::Guid::NewGuid().ToString();
        // The folder may not exist on a first run, so it is made before the write.
        Engine::Directory::CreateDirectory(dataFolder);
        Engine::AtomicFile::Write(path, made + "\n");
        return made;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("The device identifier cannot be kept in '" + path + "' (" + error.what() +
                                  "); this run uses one of its own.");
        // Nothing is stored here, so another call would give another identifier; within a run it
        // stays the same because Facts caches it.
        return Runtime::Guid::NewGuid().ToString();
    }
}

DeviceFacts DesktopDevice::ReadFromSystem(const std::string& dataFolder) {
    DeviceFacts facts;
    facts.deviceUniqueIdentifier = DeviceIdentifier(dataFolder);
    facts.processorFrequency = ReadProcessorFrequency();
    // hardware_concurrency may return 0 when the count is unknown.
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.systemMemorySize = ReadSystemMemory();
    facts.osRelease = ReadOsRelease();
    return facts;
}

DeviceFacts DesktopDevice::Facts() {
    FactsSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    if (!slot.facts.has_value()) {
        // The read runs under the lock, so threads that arrive together get the same facts and one
        // identifier is made. The mutex is not recursive: nothing called from here may call Facts
        // or SetFacts.
        slot.facts = ReadFromSystem(Engine::Paths::persistentDataPath());
    }
    return *slot.facts;
}

void DesktopDevice::SetFacts(std::optional<DeviceFacts> facts) {
    FactsSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.facts = std::move(facts);
}

} // namespace Platform::Java
