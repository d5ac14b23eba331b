/*
 * Takes a player's id and display name from a native record in one locked step; the getters return
 * copies, so callers hold nothing the lock guards.
 */
#include "bridge/gpgs/QxUserProfileGPGS.h"

QxUserProfileGPGS::QxUserProfileGPGS(const QxNativeUserProfile& profile) {
    CopyFields(profile);
}

void QxUserProfileGPGS::CopyFields(const QxNativeUserProfile& profile) {
    const std::lock_guard lock(mutex_);
    _id = profile.id;
    _userName = profile.displayName;
}

std::string QxUserProfileGPGS::id() const {
    const std::lock_guard lock(mutex_);
    return _id;
}

std::string QxUserProfileGPGS::userName() const {
    const std::lock_guard lock(mutex_);
    return _userName;
}
