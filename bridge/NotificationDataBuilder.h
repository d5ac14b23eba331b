#pragma once
// Modules::LocalNotifications::NotificationDataBuilder: builds a NotificationData with chained setters. It starts
// with DaysRepeat 1 and every other value empty (null strings, the zero date-time). Build() reports the first
// missing value of Key, Id and Title, in that order, as Runtime::ArgumentNullError naming it (empty strings pass;
// only a missing one fails), and otherwise returns a copy: later setter calls change only later copies.
//
// Thread safety: one thread at a time.

#include "bridge/NotificationData.h"

#include <optional>
#include <string>

namespace Modules::LocalNotifications {

class NotificationDataBuilder {
public:
    NotificationDataBuilder();

    NotificationDataBuilder& SetKey(std::optional<std::string> key);
    NotificationDataBuilder& SetId(std::optional<std::string> id);
    NotificationDataBuilder& SetTitle(std::optional<std::string> title);
    NotificationDataBuilder& SetDescription(std::optional<std::string> description);
    NotificationDataBuilder& SetFireDate(Runtime::DateTime fireDate);
    NotificationDataBuilder& SetDaysRepeat(int daysRepeat);
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::optional<std::string> className);

    NotificationData Build() const;

private:
    NotificationData data;
};

} // namespace Modules::LocalNotifications
