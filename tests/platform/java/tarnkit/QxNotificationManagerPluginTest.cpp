/*
 * Checks how the notification class stores what it is asked to schedule. Requests go in by method
 * name through JavaVm, and the typed plugin object shows the resulting list, so the tests can
 * compare stored entries without any notification being displayed. Both tests wrap the long
 * positional argument list in a local lambda that varies only the values under test.
 */
#include "platform/java/tarnkit/QxNotificationManagerPlugin.h"

#include "platform/java/JavaException.h"
#include "platform/java/JavaVm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Platform::Java::JavaValue;
using Platform::Java::JavaVm;
using Platform::Java::Tarnkit::QxNotificationManagerPlugin;

class QxNotificationManagerPluginTest : public ::testing::Test {
protected:
    void SetUp() override { vm.ResetForTests(); }
    void TearDown() override { vm.ResetForTests(); }

    JavaVm& vm = JavaVm::Current();
    const Platform::Java::JavaClassHandle notifications = vm.FindClass(QxNotificationManagerPlugin::JavaName);
    // The same class as the handle above, but typed, which gives access to the recorded list.
    const std::shared_ptr<QxNotificationManagerPlugin> plugin = vm.ClassOf<QxNotificationManagerPlugin>();
};

// Notifications are kept by key: cancelling a key removes every one of it and no other.
TEST_F(QxNotificationManagerPluginTest, CancellingAKeyRemovesItsNotificationsOnly) {
    // Only key and id vary; the final argument is a Java null, which must come back as an empty
    // view factory name.
    const auto schedule = [&](const std::string& key, const std::string& id) {
        vm.CallStaticVoid(notifications, "QxNotificationScheduleLocalNotification",
                          {key, id, std::string("icon"), std::string("view"), std::string("bg"),
                           std::string("Come back"), std::int32_t{1}, std::string("Chests wait"), std::int32_t{2},
                           std::string("2030-01-01"), std::int32_t{0}, JavaValue()});
    };
    vm.CallStaticVoid(notifications, "QxNotificationInit", {});
    schedule("daily", "1");
    schedule("daily", "2");
    schedule("weekly", "3");
    vm.CallStaticVoid(notifications, "QxNotificationCancelAllLocalNotificationWithKey", {std::string("daily")});
    EXPECT_TRUE(plugin->Initialized());
    // Ids 1 and 2 share the cancelled key and both go, so the weekly entry moves up to index 0.
    ASSERT_EQ(plugin->Scheduled().size(), 1U);
    EXPECT_EQ(plugin->Scheduled()[0].id, "3");
    EXPECT_EQ(plugin->Scheduled()[0].viewFactoryClassName, std::nullopt);
}

// The class reads the fire date's instant, with or without a zone, and refuses a date it cannot read.
TEST_F(QxNotificationManagerPluginTest, TheFireDateIsReadAsItsInstant) {
    const auto schedule = [&](const std::string& fireDate) {
        vm.CallStaticVoid(notifications, "QxNotificationScheduleLocalNotification",
                          {std::string("k"), std::string("i"), JavaValue(), JavaValue(), JavaValue(), std::string("t"),
                           std::int32_t{0}, JavaValue(), std::int32_t{0}, fireDate, std::int32_t{1}, JavaValue()});
    };
    // 09:30 at one hour ahead of UTC is 08:30 UTC, the instant the second call names directly, so
    // the two stored times must be equal.
    schedule("2030-03-04T09:30:00+01:00");
    schedule("2030-03-04T08:30:00Z");
    ASSERT_EQ(plugin->Scheduled().size(), 2U);
    EXPECT_EQ(plugin->Scheduled()[0].fireTimeUtc, plugin->Scheduled()[1].fireTimeUtc);
    // A refusal reaches the caller as a Java exception thrown out of the static call itself.
    EXPECT_THROW(schedule("04.03.2030 9:30"), Platform::Java::JavaException);
    EXPECT_THROW(schedule(""), Platform::Java::JavaException);
    // The count is still 2, so a refused date leaves no partly filled entry behind.
    EXPECT_EQ(plugin->Scheduled().size(), 2U);
}

} // namespace
