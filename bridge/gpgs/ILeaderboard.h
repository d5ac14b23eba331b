#pragma once
// ILeaderboard: one leaderboard (see IUserProfile.h) with the filter of the scores it loads (time scope, user
// scope, rank range, users), its loading flag and the scores of its last load. With TimeScope, UserScope and
// Range.
//
// Thread safety: as the implementation says.

#include "bridge/gpgs/IScore.h"
#include "runtime/Delegate.h"
#include "runtime/EnumInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SocialPlatforms {

enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };
BRINDLE_ENUM(TimeScope, "SocialPlatforms", "TimeScope", Today, Week, AllTime);
enum class UserScope { Global = 0, FriendsOnly = 1 };

// A range of ranks: `count` ranks from `from` (1-based).
struct Range {
    int from = 0;
    int count = 0;
};

class ILeaderboard {
public:
    using LoadCallback = Runtime::Delegate<void(bool success)>;

    virtual ~ILeaderboard() = default;

    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
    virtual void LoadScores(LoadCallback callback) = 0;
    virtual bool loading() const = 0;
    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual UserScope userScope() const = 0;
    virtual void setUserScope(UserScope value) = 0;
    virtual Range range() const = 0;
    virtual void setRange(Range value) = 0;
    virtual TimeScope timeScope() const = 0;
    virtual void setTimeScope(TimeScope value) = 0;
    virtual std::shared_ptr<IScore> localUserScore() const = 0;
    virtual std::uint32_t maxRange() const = 0;
    virtual std::vector<std::shared_ptr<IScore>> scores() const = 0;
    virtual std::string title() const = 0;
};

} // namespace SocialPlatforms
