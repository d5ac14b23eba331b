#pragma once
// QxNativeUserProfile: the signed-in player as the plug-in's game-services class sends it, read from its JSON
// object by the in-house JSON library (keys "id", "name", "displayName", "title", "iconImageUri",
// "hiResImageUri", all strings; a missing key leaves the field empty).
//
// Thread safety: a plain record.

#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

class QxNativeUserProfile {
public:
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    // "[QxNativeUserProfile] id = {0}, name = {1}, displayName = {2}, title = {3}, iconImageUrl = {4},
    // hiResImageUrl = {5}".
    std::string ToString() const;

    BRINDLE_FIELDS(QxNativeUserProfile, BRINDLE_FIELD(id), BRINDLE_FIELD(name), BRINDLE_FIELD(displayName),
                   BRINDLE_FIELD(title), BRINDLE_FIELD(iconImageUri), BRINDLE_FIELD(hiResImageUri))
};
BRINDLE_TYPE(QxNativeUserProfile, "", "QxNativeUserProfile", ValueType);
