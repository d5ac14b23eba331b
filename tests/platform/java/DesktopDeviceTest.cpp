/*
 * Checks the device facts a desktop run reports, above all the identifier kept in a device_id file
 * in the data folder. The identifier is made on first request and read back afterwards. Damage to
 * the file or an unusable folder costs a warning, not a failure.
 */
#include "platform/java/DesktopDevice.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

using Platform::Java::DesktopDevice;

TEST(DesktopDeviceTest, TheIdentifierIsMadeOnceAndKept) {
    const TestSupport::TempDirectory folder;
    // Only a path so far: the first request has to create the folder along with the file.
    const std::string data = folder / "data";
    const std::string made = DesktopDevice::DeviceIdentifier(data);
    EXPECT_EQ(made.size(), 36U);
    EXPECT_EQ(DesktopDevice::DeviceIdentifier(data), made);
    EXPECT_EQ(Engine::File::ReadAllText(data + "/device_id"), made + "\n");

    // A damaged file is replaced, with a warning.
    auto sink = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink capture(sink);
    Engine::File::WriteAllText(data + "/device_id", "not an id");
    const std::string remade = DesktopDevice::DeviceIdentifier(data);
    EXPECT_NE(remade, made);
    EXPECT_EQ(remade.size(), 36U);
    EXPECT_EQ(DesktopDevice::DeviceIdentifier(data), remade);
    // Two requests were made since the damage but only one warning is expected, so the second must
    // have read the repaired file.
    EXPECT_EQ(sink->Messages(Engine::LogType::Warning).size(), 1U);
}

TEST(DesktopDeviceTest, AnUnusableFolderGivesAnIdentifierForTheRun) {
    const TestSupport::TempDirectory folder;
    // A file where the data folder should be.
    Engine::File::WriteAllText(folder / "blocked", "");
    auto sink = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink capture(sink);
    // The path names a file, so nothing can be stored below it. The caller still gets an
    // identifier of full length.
    const std::string first = DesktopDevice::DeviceIdentifier(folder / "blocked");
    EXPECT_EQ(first.size(), 36U);
    ASSERT_EQ(sink->Messages(Engine::LogType::Warning).size(), 1U);
    EXPECT_NE(sink->Messages(Engine::LogType::Warning)[0].find("this run uses one of its own"), std::string::npos);
}

TEST(DesktopDeviceTest, TheFactsCanBeReplaced) {
    DesktopDevice::SetFacts(Platform::Java::DeviceFacts{"fixed", 1000, 2, 512, "9"});
    EXPECT_EQ(DesktopDevice::Facts().deviceUniqueIdentifier, "fixed");
    EXPECT_EQ(DesktopDevice::Facts().osRelease, "9");
    // The replacement is static and would outlast this test, so it is taken back before the system
    // is read.
    DesktopDevice::SetFacts(std::nullopt);
    const TestSupport::TempDirectory folder;
    const auto facts = DesktopDevice::ReadFromSystem(folder.Path());
    // Real values differ between machines, so only their plausibility is checked.
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_GT(facts.systemMemorySize, 0);
    EXPECT_FALSE(facts.osRelease.empty());
}

} // namespace
