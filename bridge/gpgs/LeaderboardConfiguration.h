#pragma once
// LeaderboardConfiguration: which scores the game-services platform loads by default (a leaderboard type, a time
// scope and a row count); with the enumerations that travel as integers to the plug-in: QxLeaderboardType,
// QxLeaderboardTimeSpan (the plug-in's time span, mapped from the platform's time scope by ToTimeSpan) and
// QxGooglePermission.
//
// Thread safety: plain values.

#include "bridge/gpgs/ILeaderboard.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

enum class QxLeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };
BRINDLE_ENUM(QxLeaderboardType, "", "QxLeaderboardType", CurrentPlayer, Centered, Top);

enum class QxLeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
BRINDLE_ENUM(QxLeaderboardTimeSpan, "", "QxLeaderboardTimeSpan", Daily, Weekly, AllTime);

enum class QxGooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
BRINDLE_ENUM(QxGooglePermission, "", "QxGooglePermission", Profile, DriveAppFolder, GamesLite);

struct LeaderboardConfiguration {
    QxLeaderboardType leaderboardType = QxLeaderboardType::CurrentPlayer;
    SocialPlatforms::TimeScope timeScope = SocialPlatforms::TimeScope::AllTime;
    int rowCount = 25;

    // By value: Today and Week keep theirs (Daily 0, Weekly 1); every other value is AllTime.
    static QxLeaderboardTimeSpan ToTimeSpan(SocialPlatforms::TimeScope scope) noexcept {
        const int value = static_cast<int>(scope);
        return value == 0 || value == 1 ? static_cast<QxLeaderboardTimeSpan>(value) : QxLeaderboardTimeSpan::AllTime;
    }
};
