#pragma once
// Modules::LocalNotifications::NotificationData: one local notification: the group key it is cancelled by, its
// own id, title and description, when it fires, the repeat interval in days as the plug-in reads it, and the
// Java class that builds a custom view (none for the plug-in's own). Strings are nullable: none is the Java null.
// NotificationDataBuilder makes one with the required values checked; QxNotificationManager schedules it.
//
// Thread safety: a plain record.

#include "runtime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Modules::LocalNotifications {

struct NotificationData {
    std::optional<std::string> Key;
    std::optional<std::string> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    Runtime::DateTime FireDate;
    std::int32_t DaysRepeat = 0;
    std::optional<std::string> CustomViewFactoryClassName;
};

} // namespace Modules::LocalNotifications
