/*
 * Calls the AppsFlyer plug-in class through the process's VM, as the native bridge would, and
 * checks what it records, what it answers and what it writes to the event log. Answers arrive on
 * the class's own thread and are collected by recording proxies, so a test waits for the class to
 * be idle before it reads them. Since the VM is shared by the process, each test starts and ends
 * with a reset and gets an empty log folder.
 */
#include "platform/java/appsflyer/QxAppsFlyerManagerPlugin.h"

#include "platform/java/JavaException.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaVm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaStringArray;
using Platform::Java::JavaValue;
using Platform::Java::JavaVm;
using Platform::Java::AppsFlyer::QxAppsFlyerManagerPlugin;

// A callback proxy that keeps the values it was called with, as text.
class RecordingProxy final : public Platform::Java::JavaProxy {
public:
    BRINDLE_OBJECT(RecordingProxy)

    RecordingProxy() : JavaProxy("com.tarnkit.QxActivity.ITarnkitCallback") {}

    // Returns a copy made under the lock, as the plug-in's thread may still be adding reports.
    std::vector<std::string> Reports() {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

protected:
    // The method's name is ignored and the arguments are joined without a separator: the int 2
    // becomes 2 and the string spring becomes 'spring' in quotes. A value of another kind, a
    // boolean included, reads as null.
    JavaValue Invoke(std::string_view /*method*/, const std::vector<JavaValue>& arguments) override {
        std::string text;
        for (const JavaValue& argument : arguments) {
            if (const auto* number = std::get_if<std::int32_t>(&argument)) {
                text += std::to_string(*number);
            } else if (const auto* string = std::get_if<std::string>(&argument)) {
                text += "'" + *string + "'";
            } else {
                text += "null";
            }
        }
        // The text is built before the lock is taken, so the lock covers only the change to the
        // list.
        const std::lock_guard lock(mutex_);
        reports_.push_back(text);
        return JavaValue();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> reports_;
};
BRINDLE_TYPE(RecordingProxy, "AppsFlyerPluginTests", "RecordingProxy", Bases<Platform::Java::JavaProxy>);

class QxAppsFlyerManagerPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because an earlier test in this process may have left scripts or
        // records in the shared class.
        vm.ResetForTests();
        plugin = vm.ClassOf<QxAppsFlyerManagerPlugin>();
        ASSERT_NE(plugin, nullptr);
        folder = std::filesystem::temp_directory_path() / ("brindle-appsflyer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        log = std::make_shared<Platform::AnalyticsEventLog>(folder.string());
        // The log must be in place before the first event, so that the plug-in's lines go to this
        // test's folder.
        plugin->SetEventLog(log);
        handle = vm.FindClass(QxAppsFlyerManagerPlugin::JavaName);
    }
    void TearDown() override {
        // Whatever the test scripted, such as a failure or a silent SDK, would otherwise reach the
        // next user of the same VM.
        vm.ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // The count is passed separately from the arrays, as the Java method takes it, so a test can
    // make them disagree. Keys and values are plain JavaValues so that either can be null.
    void LogRichEvent(const std::string& name, std::int32_t count, JavaValue keys, JavaValue values) {
        vm.CallStaticVoid(handle, "QxAppsFlyerLogRichEvent", {name, count, std::move(keys), std::move(values)});
    }

    JavaVm& vm = JavaVm::Current();
    std::shared_ptr<QxAppsFlyerManagerPlugin> plugin;
    Platform::Java::JavaClassHandle handle;
    std::filesystem::path folder;
    std::shared_ptr<Platform::AnalyticsEventLog> log;
};

TEST_F(QxAppsFlyerManagerPluginTest, InitIsRecordedAndAnswersTheStatusThenTheCampaignOnItsThread) {
    auto started = std::make_shared<RecordingProxy>();
    auto conversion = std::make_shared<RecordingProxy>();
    vm.CallStaticVoid(handle, "QxAppsFlyerSetUserConsent", {true});
    // The status and the campaign are scripted before the init call, because the answer may be
    // given on the other thread as soon as that call is made.
    plugin->SetInitStatus(2);
    plugin->SetCampaignName("spring");
    vm.CallStaticVoid(handle, "QxAppsFlyerInit",
                      {std::string("key"), false, JavaProxyRef(started), JavaProxyRef(conversion)});
    // The call itself returns without waiting for its callbacks; without this wait the reports
    // could still be missing.
    ASSERT_TRUE(plugin->WaitIdle());
    EXPECT_EQ(plugin->Consent(), true);
    EXPECT_EQ(plugin->Inits(), 1);
    EXPECT_EQ(started->Reports(), std::vector<std::string>{"2"});
    EXPECT_EQ(conversion->Reports(), std::vector<std::string>{"'spring'"});
    EXPECT_EQ(vm.CallStaticString(handle, "QxAppsFlyerGetCampaignName", {}), "spring");

    // A silent SDK never answers.
    plugin->SetSilent(true);
    vm.CallStaticVoid(handle, "QxAppsFlyerInit",
                      {std::string("key"), false, JavaProxyRef(started), JavaProxyRef(conversion)});
    ASSERT_TRUE(plugin->WaitIdle());
    // Still the one report from the first init: the second, silent one added nothing.
    EXPECT_EQ(started->Reports().size(), 1U);
}

TEST_F(QxAppsFlyerManagerPluginTest, RichEventsAreKeptAndLoggedWithNoneEmptyAndNEntries) {
    LogRichEvent("retention_1", 0, JavaValue(), JavaValue());
    LogRichEvent("empty", 0, JavaStringArray{}, JavaStringArray{});
    LogRichEvent("level_start", 2, JavaStringArray{"level_number", "attempt"}, JavaStringArray{"3", "1"});
    const auto events = plugin->RichEvents();
    ASSERT_EQ(events.size(), 3U);
    // Null arrays are kept as none and arrays of length zero as empty arrays, although the count
    // is 0 for both. The log keeps the same difference, as null and {}.
    EXPECT_EQ(events[0].keys, std::nullopt);
    EXPECT_EQ(events[1].keys, JavaStringArray{});
    EXPECT_EQ(events[2].values, (JavaStringArray{"3", "1"}));

    std::ifstream in(log->Path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The start of the line holds the time, which changes at each run, so the comparison
        // begins at the "event" key. A line without that key makes substr throw, which fails the
        // test.
        lines.push_back(line.substr(line.find("\"event\"")));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"("event":"retention_1","parameters":null})",
                         R"("event":"empty","parameters":{}})",
                         R"("event":"level_start","parameters":{"level_number":"3","attempt":"1"}})",
                     }));
}

TEST_F(QxAppsFlyerManagerPluginTest, ACountThatDoesNotMatchTheArraysAndScriptedFailuresAreJavaErrors) {
    // Two entries are announced but the arrays hold one each; in the next call one is announced
    // and the values are null. Both are refused as Java exceptions.
    EXPECT_THROW(LogRichEvent("bad", 2, JavaStringArray{"a"}, JavaStringArray{"1"}), Platform::Java::JavaException);
    EXPECT_THROW(LogRichEvent("bad", 1, JavaStringArray{"a"}, JavaValue()), Platform::Java::JavaException);
    plugin->Fail("QxAppsFlyerLogRichEvent", "SDK down");
    EXPECT_THROW(LogRichEvent("x", 0, JavaValue(), JavaValue()), Platform::Java::JavaException);
    // A refused call leaves no trace: the count is checked before anything is kept or written, and
    // a scripted failure stops the method too. The log file is created only by a first write, so
    // here it does not exist.
    EXPECT_TRUE(plugin->RichEvents().empty());
    EXPECT_FALSE(std::filesystem::exists(log->Path()));
}

} // namespace
