/*
 * Turns the plug-in's record into an achievement object and sends a standard achievement's
 * progress to the shared QxSocialGPGS.
 */
#include "bridge/gpgs/QxAchievementGPGS.h"

#include "bridge/gpgs/QxSocialGPGS.h"
#include "runtime/Errors.h"

#include <cstdint>
#include <utility>

// Only the low 32 bits of xpValue reach the points: 4294967301 becomes 5.
QxAchievementGPGS::QxAchievementGPGS(const QxNativeAchievement& achievement)
    : currentSteps(achievement.currentSteps), totalSteps(achievement.totalSteps), state(achievement.state),
      type(achievement.type), _id(achievement.id), _title(achievement.name),
      _achievedDescription(achievement.description),
      _points(static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(achievement.xpValue)))) {
    // Reads type, state and the steps, so it has to follow their initialisation; the stored result
    // does not follow later changes to those fields.
    _percentCompleted = CalculatePercentCompleted();
    try {
        _lastReportedDate = achievement.LastReportedDate();
    } catch (const Runtime::ArgumentOutOfRangeError&) {
        // A timestamp no date can hold leaves the date at its minimum rather than losing the whole answer.
        _lastReportedDate = Runtime::DateTime::MinValue;
    }
}

double QxAchievementGPGS::CalculatePercentCompleted() const noexcept {
    if (IsIncremental()) {
        // Casting before dividing keeps the fraction: 3 of 4 steps gives 75.0, where integer
        // division would give 0.
        return totalSteps >= 1 ? static_cast<double>(currentSteps) / static_cast<double>(totalSteps) * 100.0 : 0.0;
    }
    return state == QxAchievementState::Unlocked ? 100.0 : 0.0;
}

void QxAchievementGPGS::ReportProgress(ReportCallback callback) {
    if (IsIncremental()) {
        throw Runtime::NotImplementedError("The method or operation is not implemented.");
    }
    // Sends the stored percent, which setPercentCompleted may have replaced, not a fresh
    // calculation.
    QxSocialGPGS::Instance()->ReportProgress(_id, _percentCompleted, std::move(callback));
}
