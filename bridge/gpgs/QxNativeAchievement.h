#pragma once
// QxNativeAchievement: one achievement as the plug-in's game-services class sends it, read from its JSON object
// by the in-house JSON library (keys "id", "name", "description", "xpValue", "state", "type",
// "lastUpdatedTimestamp", "currentSteps", "totalSteps", "revealedImageUri", "unlockedImageUri"; a missing key
// leaves the field at its default, enumerations travel as their integer values). With QxAchievementState and
// QxAchievementType.
//
// Thread safety: a plain record.

#include "runtime/DateTime.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <string>

enum class QxAchievementState { Unlocked = 0, Revealed = 1, Hidden = 2 };
BRINDLE_ENUM(QxAchievementState, "", "QxAchievementState", Unlocked, Revealed, Hidden);

enum class QxAchievementType { Standart = 0, Incremental = 1 };
BRINDLE_ENUM(QxAchievementType, "", "QxAchievementType", Standart, Incremental);

class QxNativeAchievement {
public:
    static constexpr const char* LOG_FORMAT_STRING =
        "[QxNativeAchievement] id={0}, name={1}, desc={2}, xpValue={3}, state={4}, type={5}, "
        "lastUpdatedTimestamp={6}, steps={7}/{8}, revealedImageUri={9}, unlockedImageUri={10}";
    static const Runtime::DateTime UnixEpoch;

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    QxAchievementState state = QxAchievementState::Unlocked;
    QxAchievementType type = QxAchievementType::Standart;
    std::int64_t lastUpdatedTimestamp = 0;
    std::int32_t currentSteps = 0;
    std::int32_t totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    // UnixEpoch plus lastUpdatedTimestamp milliseconds (UTC). ArgumentOutOfRangeError beyond year 9999.
    Runtime::DateTime LastReportedDate() const;
    // LOG_FORMAT_STRING filled with the fields in order, enumerations by name.
    std::string ToString() const;

    BRINDLE_FIELDS(QxNativeAchievement, BRINDLE_FIELD(id), BRINDLE_FIELD(name), BRINDLE_FIELD(description),
                   BRINDLE_FIELD(xpValue), BRINDLE_FIELD(state), BRINDLE_FIELD(type),
                   BRINDLE_FIELD(lastUpdatedTimestamp), BRINDLE_FIELD(currentSteps), BRINDLE_FIELD(totalSteps),
                   BRINDLE_FIELD(revealedImageUri), BRINDLE_FIELD(unlockedImageUri))
};
BRINDLE_TYPE(QxNativeAchievement, "", "QxNativeAchievement");
