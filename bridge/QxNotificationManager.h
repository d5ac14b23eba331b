#pragma once
// QxNotificationManager: schedules and cancels local notifications through the plug-in's class
// com.tarnkit.QxNotificationManager.QxNotificationManager.
//
// Init reads QxNotificationSettings once: the pictures' asset names (none for an unset picture) and the two
// colours as packed ARGB ints (Color32Extension::ToInt; opaque black is 0xFF000000, a negative int), then calls
// "QxNotificationInit". A schedule before Init sends no picture names and colour 0.
//
// "QxNotificationScheduleLocalNotification" gets 12 values in order: key, id, icon picture name, view icon name,
// view background name, title, title colour, description, description colour, fire date text, days repeat, view
// factory class name. Neither schedule form checks its values; the six-argument form sends none as the view
// factory. The fire date travels as invariant ISO 8601 text with its zone (FireDateText): a local (or
// unspecified, which is read as the device's wall clock) date with its UTC offset, "2030-03-04T09:30:00+01:00",
// a UTC date with "Z"; so the plug-in reads the same instant whatever the device's language, and 03/04 can never
// be taken for 4 March or 3 April.
//
// Failures of the native calls go to the caller.
//
// Thread safety: any thread; the values Init keeps are guarded.

#include "bridge/NotificationData.h"
#include "runtime/DateTime.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>

class QxNotificationManager final {
public:
    static constexpr const char* MethodInit = "QxNotificationInit";
    static constexpr const char* MethodScheduleLocalNotification = "QxNotificationScheduleLocalNotification";
    static constexpr const char* MethodCancelAllLocalNotificationWithKey =
        "QxNotificationCancelAllLocalNotificationWithKey";

    QxNotificationManager() = delete;

    // Main thread (it reads the settings asset).
    static void Init();
    static void ScheduleLocalNotification(const Modules::LocalNotifications::NotificationData& data);
    static void ScheduleLocalNotification(const std::optional<std::string>& notificationKey,
                                          const std::optional<std::string>& notificationId,
                                          const std::optional<std::string>& title,
                                          const std::optional<std::string>& description, Runtime::DateTime fireDate,
                                          int daysRepeat);
    static void CancelAllLocalNotification(const std::optional<std::string>& notificationKey);

    // The fire date as the plug-in reads it (see the header).
    static std::string FireDateText(Runtime::DateTime fireDate);

    // Forgets what Init kept (tests).
    static void ResetForTests();
};
BRINDLE_TYPE(QxNotificationManager, "", "QxNotificationManager");
