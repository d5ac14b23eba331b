/*
 * Passes local notifications to the plug-in through static Java calls, adding the pictures' names
 * and colours that Init copied from the settings asset. Init replaces those kept values as a set,
 * and each schedule call works from its own copy of them. Both schedule forms end in one helper
 * that builds the argument list, and cancelling needs only the key.
 */
#include "bridge/QxNotificationManager.h"

#include "bridge/QxAndroidJavaSingletone.h"
#include "bridge/QxNotificationSettings.h"
#include "framework/util/Color32Extension.h"
#include "platform/java/JavaValue.h"

#include <mutex>

namespace {

using Gateway = QxAndroidJavaSingletone<QxNotificationManager>;
using Platform::Java::JavaString;

// The look shared by the notifications. The defaults are what a schedule call sends when Init has
// not run.
struct Kept {
    std::optional<std::string> notificationIconTextureName;
    std::optional<std::string> viewIconTextureName;
    std::optional<std::string> viewBackgroundTextureName;
    std::int32_t titleColor = 0;
    std::int32_t descriptionColor = 0;
};

std::mutex& KeptMutex() {
    static std::mutex mutex;
    return mutex;
}

Kept& KeptValues() {
    static Kept kept;
    return kept;
}

// Returns a copy, so the lock is released before the Java call and the five values all come from
// the same Init.
Kept Snapshot() {
    const std::lock_guard lock(KeptMutex());
    return KeptValues();
}

// An unset picture becomes nullopt instead of being dereferenced.
std::optional<std::string> NameOf(const std::shared_ptr<Engine::Texture2D>& picture) {
    if (picture == nullptr) {
        return std::nullopt;
    }
    return picture->name();
}

void Schedule(const Modules::LocalNotifications::NotificationData& data) {
    const Kept kept = Snapshot();
    // The arguments go by position, each colour right after the text it belongs to, so their order
    // must stay in step with the Java method.
    Gateway::CallStatic(QxNotificationManager::MethodScheduleLocalNotification,
                        {JavaString(data.Key), JavaString(data.Id), JavaString(kept.notificationIconTextureName),
                         JavaString(kept.viewIconTextureName), JavaString(kept.viewBackgroundTextureName),
                         JavaString(data.Title), kept.titleColor, JavaString(data.Description), kept.descriptionColor,
                         QxNotificationManager::FireDateText(data.FireDate), data.DaysRepeat,
                         JavaString(data.CustomViewFactoryClassName)});
}

} // namespace

void QxNotificationManager::Init() {
    const std::shared_ptr<QxNotificationSettings> settings = QxNotificationSettings::Instance();
    // Filled in a local first, so the settings are read without the lock and a failure while
    // reading leaves the earlier values in place.
    Kept kept;
    kept.notificationIconTextureName = NameOf(settings->NotificationIconTexture());
    kept.viewIconTextureName = NameOf(settings->ViewIconTexture());
    kept.viewBackgroundTextureName = NameOf(settings->ViewBackgroundTexture());
    kept.titleColor = Color32Extension::ToInt(settings->TitleColor());
    kept.descriptionColor = Color32Extension::ToInt(settings->DescriptionColor());
    {
        const std::lock_guard lock(KeptMutex());
        KeptValues() = std::move(kept);
    }
    // Called after the values are stored and the lock is released. If this call throws, the new
    // values stay kept and later schedules use them.
    Gateway::CallStatic(MethodInit, {});
}

void QxNotificationManager::ScheduleLocalNotification(const Modules::LocalNotifications::NotificationData& data) {
    Schedule(data);
}

void QxNotificationManager::ScheduleLocalNotification(const std::optional<std::string>& notificationKey,
                                                      const std::optional<std::string>& notificationId,
                                                      const std::optional<std::string>& title,
                                                      const std::optional<std::string>& description,
                                                      Runtime::DateTime fireDate, int daysRepeat) {
    Modules::LocalNotifications::NotificationData data;
    data.Key = notificationKey;
    data.Id = notificationId;
    data.Title = title;
    data.Description = description;
    data.FireDate = fireDate;
    data.DaysRepeat = daysRepeat;
    Schedule(data);
}

void QxNotificationManager::CancelAllLocalNotification(const std::optional<std::string>& notificationKey) {
    Gateway::CallStatic(MethodCancelAllLocalNotificationWithKey, {JavaString(notificationKey)});
}

std::string QxNotificationManager::FireDateText(Runtime::DateTime fireDate) {
    // The K in the format writes the zone from the date's kind, so a date without one is marked
    // local first. The clock reading does not shift: 09:30 unspecified on a device at UTC+1
    // becomes 09:30:00+01:00.
    if (fireDate.Kind() == Runtime::DateTimeKind::Unspecified) {
        fireDate = Runtime::DateTime::SpecifyKind(fireDate, Runtime::DateTimeKind::Local);
    }
    return fireDate.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK");
}

void QxNotificationManager::ResetForTests() {
    const std::lock_guard lock(KeptMutex());
    KeptValues() = Kept{};
}
