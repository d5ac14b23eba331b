#pragma once
// IAchievement: the player's progress on one achievement (see IUserProfile.h): its id, percent completed,
// whether it is completed or hidden, when it was last reported, and reporting the progress.
//
// Thread safety: as the implementation says.

#include "runtime/DateTime.h"
#include "runtime/Delegate.h"

#include <string>

namespace SocialPlatforms {

class IAchievement {
public:
    using ReportCallback = Runtime::Delegate<void(bool success)>;

    virtual ~IAchievement() = default;

    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual double percentCompleted() const = 0;
    virtual void setPercentCompleted(double value) = 0;
    virtual bool completed() const = 0;
    virtual bool hidden() const = 0;
    virtual Runtime::DateTime lastReportedDate() const = 0;
    virtual void ReportProgress(ReportCallback callback) = 0;
};

} // namespace SocialPlatforms
