#pragma once
// QxNotificationManagerPlugin: the plug-in's local-notification class,
// com.tarnkit.QxNotificationManager.QxNotificationManager, on the desktop: notifications are kept in a list
// (and written as log lines) instead of being handed to the system.
//
// Native methods: "QxNotificationInit"; "QxNotificationScheduleLocalNotification" (key, id, icon picture name,
// view icon name, view background name, title, title colour, description, description colour, fire date, days
// repeat, view factory class name); "QxNotificationCancelAllLocalNotificationWithKey" (key) removes every
// notification of that key. The fire date is read as the instant it names (ISO 8601 with its zone, as the bridge
// sends it; a text without a zone is the device's local time) and kept in UTC beside the text; a date it cannot
// read is an IllegalArgumentException and nothing is scheduled.
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"
#include "runtime/DateTime.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java::Tarnkit {

class QxNotificationManagerPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxNotificationManager.QxNotificationManager";

    struct Notification {
        std::optional<std::string> key;
        std::optional<std::string> id;
        std::optional<std::string> iconPictureName;
        std::optional<std::string> viewIconName;
        std::optional<std::string> viewBackgroundName;
        std::optional<std::string> title;
        std::int32_t titleColor = 0;
        std::optional<std::string> description;
        std::int32_t descriptionColor = 0;
        std::optional<std::string> fireDate;
        Runtime::DateTime fireTimeUtc;
        std::int32_t daysRepeat = 0;
        std::optional<std::string> viewFactoryClassName;
    };

    explicit QxNotificationManagerPlugin(JavaVm& vm);

    bool Initialized() const;
    std::vector<Notification> Scheduled() const;

    void Reset() override;

private:
    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::vector<Notification> scheduled_;
};

} // namespace Platform::Java::Tarnkit
