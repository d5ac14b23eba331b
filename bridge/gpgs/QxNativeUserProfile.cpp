/*
 * Formats a player record as one line of text; the labels iconImageUrl and hiResImageUrl show the
 * fields iconImageUri and hiResImageUri.
 */
#include "bridge/gpgs/QxNativeUserProfile.h"

#include "runtime/StringFormat.h"

std::string QxNativeUserProfile::ToString() const {
    return Runtime::Format("[QxNativeUserProfile] id = {0}, name = {1}, displayName = {2}, title = {3}, "
                           "iconImageUrl = {4}, hiResImageUrl = {5}",
                           id, name, displayName, title, iconImageUri, hiResImageUri);
}
