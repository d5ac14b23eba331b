#pragma once
// IScore: one score on a leaderboard (see IUserProfile.h): the leaderboard's id, the value and its display
// text, when it was made, whose it is, its rank, and reporting it.
//
// Thread safety: as the implementation says.

#include "runtime/DateTime.h"
#include "runtime/Delegate.h"

#include <cstdint>
#include <string>

namespace SocialPlatforms {

class IScore {
public:
    using ReportCallback = Runtime::Delegate<void(bool success)>;

    virtual ~IScore() = default;

    virtual std::string leaderboardID() const = 0;
    virtual void setLeaderboardID(std::string value) = 0;
    virtual std::int64_t value() const = 0;
    virtual void setValue(std::int64_t value) = 0;
    virtual Runtime::DateTime date() const = 0;
    virtual std::string formattedValue() const = 0;
    virtual std::string userID() const = 0;
    virtual int rank() const = 0;
    virtual void ReportScore(ReportCallback callback) = 0;
};

} // namespace SocialPlatforms
