/*
 * Follows a local notification from its builder to the values that reach the Java plug-in. The
 * builder refuses missing required fields, the manager adds picture names and colours from the
 * settings, and the fire date becomes text with a zone. A plug-in double records the call, so
 * tests compare the whole argument list and the instant it reads from the date. Resources,
 * settings and the manager keep static state, which is reset around each test, and the time zone
 * is fixed so that offsets do not depend on the machine.
 */
#include "bridge/QxNotificationManager.h"
#include "bridge/NotificationDataBuilder.h"
#include "bridge/QxNotificationSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "platform/java/JavaException.h"
#include "platform/java/tarnkit/QxNotificationManagerPlugin.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Modules::LocalNotifications::NotificationData;
using Modules::LocalNotifications::NotificationDataBuilder;
using Platform::Java::JavaValue;
using Platform::Java::Tarnkit::QxNotificationManagerPlugin;

class QxNotificationManagerTest : public Bridge::Testing::BridgeTest {
protected:
    // Resets run before the test as well as after it, so state left by other tests in the process
    // cannot supply settings here.
    void SetUp() override {
        BridgeTest::SetUp();
        Engine::Resources::Reset();
        QxNotificationSettings::ResetInstance();
        QxNotificationManager::ResetForTests();
    }
    void TearDown() override {
        QxNotificationManager::ResetForTests();
        QxNotificationSettings::ResetInstance();
        Engine::Resources::Reset();
        BridgeTest::TearDown();
    }

    // The arguments of the one schedule call that reached the plug-in.
    std::vector<JavaValue> Scheduled() const {
        const auto calls = Plugin<QxNotificationManagerPlugin>()->CallsOf("QxNotificationScheduleLocalNotification");
        // A non-fatal check, because the ASSERT forms work just in functions that return void. The
        // next line therefore guards back() against an empty list.
        EXPECT_EQ(calls.size(), 1U);
        return calls.empty() ? std::vector<JavaValue>{} : calls.back().arguments;
    }

    // Gives local times a known offset: +01:00 in winter and +02:00 in summer.
    TestSupport::ScopedTimeZone zone{TestSupport::CentralEurope};
};

TEST_F(QxNotificationManagerTest, TheBuilderChecksKeyIdAndTitleInOrder) {
    const NotificationData built = NotificationDataBuilder().SetKey("k").SetId("i").SetTitle("t").Build();
    // Fields that were not set keep their defaults: one day of repeat, no description, the default
    // date and no view factory.
    EXPECT_EQ(built.DaysRepeat, 1);
    EXPECT_EQ(built.Description, std::nullopt);
    EXPECT_EQ(built.FireDate, Runtime::DateTime());
    EXPECT_EQ(built.CustomViewFactoryClassName, std::nullopt);

    struct Case {
        NotificationDataBuilder builder;
        const char* missing;
    };
    // The error names the first missing field in the order Key, Id, Title. With just an Id set,
    // Key and Title are both absent and Key is reported; an Id set to null counts as missing.
    std::vector<Case> cases = {{NotificationDataBuilder(), "Key"},
                               {NotificationDataBuilder().SetId("i"), "Key"},
                               {NotificationDataBuilder().SetKey("k"), "Id"},
                               {NotificationDataBuilder().SetKey("k").SetId("i"), "Title"},
                               {NotificationDataBuilder().SetKey("k").SetTitle("t").SetId(std::nullopt), "Id"}};
    for (Case& c : cases) {
        try {
            (void)c.builder.Build();
            ADD_FAILURE() << "built without " << c.missing;
        } catch (const Runtime::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.missing);
        }
    }
    // Empty strings are values; the builder keeps its data after a failure and builds once the value is set.
    NotificationDataBuilder builder;
    builder.SetKey("").SetId("");
    // Key and Id are present though empty, so the missing Title is what makes this throw.
    EXPECT_THROW((void)builder.Build(), Runtime::ArgumentNullError);
    builder.SetTitle("");
    const NotificationData first = builder.Build();
    builder.SetTitle("later").SetDaysRepeat(7);
    const NotificationData second = builder.Build();
    // The first result is a copy: it keeps the empty title and one day although the builder has
    // since moved on to "later" and 7.
    EXPECT_EQ(first.Title, "");
    EXPECT_EQ(first.DaysRepeat, 1);
    EXPECT_EQ(second.Title, "later");
    EXPECT_EQ(second.DaysRepeat, 7);
}

// The twelve values in order, with the settings' picture names and ARGB colours, and the fire date as
// invariant text with its zone.
TEST_F(QxNotificationManagerTest, TheScheduleSendsTwelveValuesWithTheSettingsPicturesAndColours) {
    // The texture's name differs from its asset path, so the test can tell which of the two is
    // sent: the name.
    Engine::Resources::AddAsset("Notifications/icon", std::make_shared<Engine::Texture2D>(4, 4, "icon_small"));
    Engine::Resources::AddAsset("Notifications/back", std::make_shared<Engine::Texture2D>(4, 4, "view_back"));
    // The file sets two pictures and one colour. What it leaves out shows up below as a null
    // picture and as the default colour of the description.
    Engine::Resources::AddFile("QxNotificationSettings.json",
                               R"({"dataAsset": "QxNotificationSettings", "fields": {
                                   "notificationIconTexture": {"asset": "Notifications/icon"},
                                   "viewBackgroundTexture": {"asset": "Notifications/back"},
                                   "titleColor": [255, 128, 0, 255]}})");
    // Comes after the assets and the settings file are in place, because the schedule below needs
    // their pictures and colours.
    QxNotificationManager::Init();
    EXPECT_TRUE(Plugin<QxNotificationManagerPlugin>()->Initialized());

    const NotificationData data =
        NotificationDataBuilder()
            .SetKey("daily")
            .SetId("chest")
            .SetTitle("Chests")
            .SetDescription("Three keys wait")
            .SetFireDate(Runtime::DateTime(2030, 3, 4, 9, 30, 0, Runtime::DateTimeKind::Local))
            .SetDaysRepeat(2)
            .SetCustomViewFactoryClassName("com.game.View")
            .Build();
    QxNotificationManager::ScheduleLocalNotification(data);
    // The colours are signed 32-bit ARGB. Red 255, green 128, blue 0 with full alpha is
    // 0xFFFF8000, which reads as -32768; the other colour, -16777216, is 0xFF000000, opaque black.
    // The null in fourth place is the picture that the settings file does not name.
    const std::vector<JavaValue> expected = {std::string("daily"),      std::string("chest"),
                                             std::string("icon_small"), JavaValue(),
                                             std::string("view_back"),  std::string("Chests"),
                                             std::int32_t{-32768},      std::string("Three keys wait"),
                                             std::int32_t{-16777216},   std::string("2030-03-04T09:30:00+01:00"),
                                             std::int32_t{2},           std::string("com.game.View")};
    EXPECT_EQ(Scheduled(), expected);
    ASSERT_EQ(Plugin<QxNotificationManagerPlugin>()->Scheduled().size(), 1U);
    // 09:30 at +01:00 is 08:30 in UTC, so the offset in the text was taken into account.
    EXPECT_EQ(Plugin<QxNotificationManagerPlugin>()->Scheduled()[0].fireTimeUtc,
              Runtime::DateTime(2030, 3, 4, 8, 30, 0, Runtime::DateTimeKind::Utc))
        << "the plug-in reads the instant";
}

// The six-argument form before Init: no picture names, colour 0, days repeat as given (0 stays 0), no view factory.
TEST_F(QxNotificationManagerTest, TheShortFormSendsItsArgumentsAsTheyAre) {
    // This form skips the builder's checks, so the null id and description go out as Java nulls.
    // The date has no stated kind and is written as local time, which in July means +02:00.
    QxNotificationManager::ScheduleLocalNotification("k", std::nullopt, "t", std::nullopt,
                                                     Runtime::DateTime(2030, 7, 1, 20, 0, 0), 0);
    const std::vector<JavaValue> expected = {
        std::string("k"), JavaValue(),     JavaValue(), JavaValue(),     JavaValue(),
        std::string("t"), std::int32_t{0}, JavaValue(), std::int32_t{0}, std::string("2030-07-01T20:00:00+02:00"),
        std::int32_t{0},  JavaValue()};
    EXPECT_EQ(Scheduled(), expected);
    // Cancelling goes by key, so the notification scheduled under "k" disappears although it has
    // no id.
    QxNotificationManager::CancelAllLocalNotification("k");
    EXPECT_TRUE(Plugin<QxNotificationManagerPlugin>()->Scheduled().empty());
}

// One instant, one text per kind: the zone is always written, so the plug-in never guesses the day or the hour.
TEST_F(QxNotificationManagerTest, FireDatesAreInvariantTextWithTheirZone) {
    using Runtime::DateTime;
    using Runtime::DateTimeKind;
    EXPECT_EQ(QxNotificationManager::FireDateText(DateTime(2030, 3, 4, 9, 5, 7, DateTimeKind::Utc)),
              "2030-03-04T09:05:07Z");
    // A date of unspecified kind is taken as local time and gets the zone's offset, +01:00 in
    // early March. The same clock time marked as UTC gets a Z above.
    EXPECT_EQ(QxNotificationManager::FireDateText(DateTime(2030, 3, 4, 9, 5, 7, DateTimeKind::Unspecified)),
              "2030-03-04T09:05:07+01:00");
    // The zone changes in the middle of the test, so the offset must come from the zone in force
    // when the text is made: -05:00 in December.
    zone.Set(TestSupport::UsEastern);
    EXPECT_EQ(QxNotificationManager::FireDateText(DateTime(2030, 12, 24, 18, 0, 0, DateTimeKind::Local)),
              "2030-12-24T18:00:00-05:00");
    // The text reads back as the same instant.
    const DateTime local(2030, 12, 24, 18, 0, 0, DateTimeKind::Local);
    // Both sides are turned into UTC first, 23:00 here, so the comparison is about the instant and
    // not about the kind that parsing gives back.
    EXPECT_EQ(DateTime::Parse(QxNotificationManager::FireDateText(local)).ToUniversalTime(), local.ToUniversalTime());
}

// A failing native call goes to the caller.
TEST_F(QxNotificationManagerTest, NativeFailuresReachTheCaller) {
    // Set before Init, whose native call then throws. Init must pass the exception on and not hide
    // it.
    Plugin<QxNotificationManagerPlugin>()->Fail("QxNotificationInit", "no notification channel");
    EXPECT_THROW(QxNotificationManager::Init(), Platform::Java::JavaException);
}

} // namespace
