/*
 * Turns each schedule call into a Notification record, which the script side reads back through
 * Scheduled(). A record passes through argument reading, date parsing and logging before it enters
 * the list, so a failure in any of them leaves the list as it was. The list changes only by
 * scheduling, cancelling by key and Reset, and mutex_ guards it together with the initialised
 * flag.
 */
#include "platform/java/tarnkit/QxNotificationManagerPlugin.h"

#include "engine/core/Debug.h"
#include "platform/java/JavaArguments.h"
#include "platform/java/JavaException.h"

#include <algorithm>
#include <utility>

namespace Platform::Java::Tarnkit {

QxNotificationManagerPlugin::QxNotificationManagerPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefineMethod("QxNotificationInit", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxNotificationInit", arguments, 0);
        const std::lock_guard lock(mutex_);
        // The flag is only recorded for Initialized(); scheduling does not depend on it.
        initialized_ = true;
        return JavaValue();
    });
    DefineMethod("QxNotificationScheduleLocalNotification", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxNotificationScheduleLocalNotification", arguments, 12);
        // Aggregate initialisation follows the field order of Notification, so the two must change
        // together. Twelve arguments fill thirteen fields: the empty braces hold the place of
        // fireTimeUtc, which is set after parsing, and arguments 10 and 11 land in the fields
        // after it.
        Notification notification{read.String(0),
                                  read.String(1),
                                  read.String(2),
                                  read.String(3),
                                  read.String(4),
                                  read.String(5),
                                  read.Int(6),
                                  read.String(7),
                                  read.Int(8),
                                  read.String(9),
                                  {},
                                  read.Int(10),
                                  read.String(11)};
        Runtime::DateTime fireTime;
        // A null date is parsed as an empty text, while the exception message and the log line
        // show it as null.
        if (!Runtime::DateTime::TryParse(notification.fireDate.value_or(""), fireTime)) {
            throw JavaException(JavaException::IllegalArgument,
                                "QxNotificationScheduleLocalNotification: the fire date '" +
                                    notification.fireDate.value_or("null") + "' cannot be read");
        }
        notification.fireTimeUtc = fireTime.ToUniversalTime();
        Engine::Debug::Log("Notification " + notification.key.value_or("null") + "/" +
                           notification.id.value_or("null") + " \"" + notification.title.value_or("") + "\" at " +
                           notification.fireDate.value_or("null"));
        const std::lock_guard lock(mutex_);
        // Entries are kept in call order without a check for duplicates, so scheduling the same
        // key and id twice gives two entries.
        scheduled_.push_back(std::move(notification));
        return JavaValue();
    });
    DefineMethod("QxNotificationCancelAllLocalNotificationWithKey", [this](const std::vector<JavaValue>& arguments) {
        const std::optional<std::string> key =
            JavaArguments(Name(), "QxNotificationCancelAllLocalNotificationWithKey", arguments, 1).String(0);
        const std::lock_guard lock(mutex_);
        // Optionals are compared, so a null key removes exactly the entries whose key is null.
        // Keys a, b, a with a cancel for a leave just b, and the survivors keep their order.
        scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                        [&key](const Notification& kept) { return kept.key == key; }),
                         scheduled_.end());
        return JavaValue();
    });
}

bool QxNotificationManagerPlugin::Initialized() const {
    const std::lock_guard lock(mutex_);
    return initialized_;
}

std::vector<QxNotificationManagerPlugin::Notification> QxNotificationManagerPlugin::Scheduled() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk it without the lock while other threads schedule.
    return scheduled_;
}

void QxNotificationManagerPlugin::Reset() {
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    initialized_ = false;
    scheduled_.clear();
}

} // namespace Platform::Java::Tarnkit
