/*
 * Checks what the bridge reports about the device: its id, system release and performance class.
 * Some cases set fixed facts, so the expected answers are known; another reads the real machine
 * and tests only what must hold on any, such as agreement between the report and the facts behind
 * it. The facts are shared by the whole process, so the fixture clears them before and after each
 * case.
 */
#include "bridge/DeviceInfo.h"

#include "BridgeFixture.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "platform/java/DesktopDevice.h"
#include "runtime/EnumInfo.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Bridge::Testing::BridgeTest;
using Platform::Java::DesktopDevice;
using Platform::Java::DeviceFacts;
using Class = DeviceInfo::PerformanceClass;

// The facts are read from this machine into a temporary data folder, never the user's.
class DeviceInfoTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Must follow the base SetUp, which sets a data folder of its own and would otherwise
        // replace this one.
        Engine::Paths::SetDataDirectory(data.Path());
        DesktopDevice::SetFacts(std::nullopt);
    }
    void TearDown() override {
        // Drops any fixed facts, so the next case does not get this one's id or release.
        DesktopDevice::SetFacts(std::nullopt);
        Engine::Paths::SetDataDirectory("");
        BridgeTest::TearDown();
    }

    const TestSupport::TempDirectory data;
};

TEST_F(DeviceInfoTest, ThePerformanceClassTestsFrequencyMemoryAndCores) {
    struct Case {
        int mhz;
        int mb;
        int cores;
        Class expected;
    };
    // The limits are 1400 MHz, 1000 MB and 4 cores, each inclusive, and all three must be met:
    // 1400/1000/4 is High, while 1399 MHz is TooLow even with 8000 MB and 8 cores.
    const Case cases[] = {
        {2000, 999, 4, Class::TooLow},  {1400, 1000, 4, Class::High},  {1399, 8000, 8, Class::TooLow},
        {3000, 8000, 3, Class::TooLow}, {3000, 8000, 16, Class::High}, {0, 0, 0, Class::TooLow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceInfo::ClassOf(c.mhz, c.mb, c.cores), c.expected)
            << c.mhz << " MHz " << c.mb << " MB " << c.cores;
    }
    // The facts list cores before memory, the reverse of ClassOf's arguments: here 4 is the core
    // count and 1000 the megabytes. Swapped, they would give TooLow.
    DesktopDevice::SetFacts(DeviceFacts{"id", 1400, 4, 1000, "12"});
    EXPECT_EQ(DeviceInfo::CurrentClass(), Class::High);
    EXPECT_EQ(DeviceInfo::UUID(), "id");
    EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "12");
}

// The table of this machine, written into the test's report.
TEST_F(DeviceInfoTest, TheTableOfThisMachine) {
    const DeviceFacts facts = DesktopDevice::Facts();
    const std::string release = DeviceInfo::OperationSystemVersion();
    RecordProperty("UUID", DeviceInfo::UUID());
    RecordProperty("OperationSystemVersion", release);
    RecordProperty("processorFrequency", facts.processorFrequency);
    RecordProperty("processorCount", facts.processorCount);
    RecordProperty("systemMemorySize", facts.systemMemorySize);
    RecordProperty("CurrentClass", Runtime::EnumName(DeviceInfo::CurrentClass()));
    std::printf("device: UUID %s, release %s, %d MHz, %d processors, %d MB, class %s\n", DeviceInfo::UUID().c_str(),
                release.c_str(), facts.processorFrequency, facts.processorCount, facts.systemMemorySize,
                Runtime::EnumName(DeviceInfo::CurrentClass()).c_str());

    // A UUID in text form has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(DeviceInfo::UUID().size(), 36U);
    EXPECT_EQ(DeviceInfo::UUID(), DeviceInfo::UUID());
    EXPECT_EQ(Engine::File::ReadAllText(data / "device_id"), DeviceInfo::UUID() + "\n") << "kept in the data folder";
    EXPECT_FALSE(release.empty());
    EXPECT_EQ(release, facts.osRelease);
    EXPECT_EQ(facts.processorCount, static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_GT(facts.systemMemorySize, 0);
    // The class is worked out again from the same facts, so the check holds on fast and slow
    // machines alike.
    EXPECT_EQ(DeviceInfo::CurrentClass(),
              DeviceInfo::ClassOf(facts.processorFrequency, facts.systemMemorySize, facts.processorCount));
}

// Any thread may read the release: the read attaches a worker for itself.
TEST_F(DeviceInfoTest, TheReleaseIsReadFromAWorkerThread) {
    DesktopDevice::SetFacts(DeviceFacts{"id", 1, 1, 1, "13"});
    std::string release;
    std::thread worker([&release] { release = DeviceInfo::OperationSystemVersion(); });
    // The join comes before the read of release, which the worker writes without a lock.
    worker.join();
    EXPECT_EQ(release, "13");
    // The VM must have recorded no misuse from the worker's call.
    EXPECT_TRUE(vm().Misuses().empty());
}

} // namespace
