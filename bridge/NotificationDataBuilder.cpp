/*
 * Collects values in one record through setters that return the builder, and checks them only when
 * Build is called. Setters may therefore run in any order, and the last call for a value wins.
 */
#include "bridge/NotificationDataBuilder.h"

#include "runtime/Errors.h"

#include <utility>

namespace Modules::LocalNotifications {

NotificationDataBuilder::NotificationDataBuilder() {
    data.DaysRepeat = 1;
}

NotificationDataBuilder& NotificationDataBuilder::SetKey(std::optional<std::string> key) {
    // Passing none clears a key set earlier, and Build then fails as if it had never been set.
    data.Key = std::move(key);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetId(std::optional<std::string> id) {
    data.Id = std::move(id);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetTitle(std::optional<std::string> title) {
    data.Title = std::move(title);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDescription(std::optional<std::string> description) {
    data.Description = std::move(description);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetFireDate(Runtime::DateTime fireDate) {
    data.FireDate = fireDate;
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDaysRepeat(int daysRepeat) {
    // Stored as given: zero and negative intervals pass through Build too.
    data.DaysRepeat = daysRepeat;
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetCustomViewFactoryClassName(std::optional<std::string> className) {
    data.CustomViewFactoryClassName = std::move(className);
    return *this;
}

// With Key set but Id and Title both missing, the error names Id. Description, the fire date and
// the view class name are not checked.
NotificationData NotificationDataBuilder::Build() const {
    if (!data.Key.has_value()) {
        throw Runtime::ArgumentNullError("Key");
    }
    if (!data.Id.has_value()) {
        throw Runtime::ArgumentNullError("Id");
    }
    if (!data.Title.has_value()) {
        throw Runtime::ArgumentNullError("Title");
    }
    // The record is copied, not moved out, so one builder can produce several notifications.
    return data;
}

} // namespace Modules::LocalNotifications
