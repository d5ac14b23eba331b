#pragma once
// QxAchievementGPGS: one game-services achievement, both its description and the player's progress
// (SocialPlatforms::IAchievement, IAchievementDescription), made from the plug-in's record (QxNativeAchievement):
// state, type, steps and id copied, the title from "name", the description from "description" (also the text
// before it is achieved), the points from "xpValue" (its low 32 bits), the last reported date from
// "lastUpdatedTimestamp" (the minimum date for a timestamp no date can hold), never a picture. Percent completed: an
// incremental achievement's steps done over steps needed, times 100 (0 when none are needed); a standard one's 100 when
// unlocked, else 0.
//
// ReportProgress: a standard achievement reports its percent through the platform (only 100 unlocks it); an
// incremental one is Runtime::NotImplementedError.
//
// Thread safety: a value made on the plug-in's thread and handed to the caller whole; one thread at a time.

#include "bridge/gpgs/IAchievement.h"
#include "bridge/gpgs/IAchievementDescription.h"
#include "bridge/gpgs/QxNativeAchievement.h"

#include <memory>
#include <string>

class QxAchievementGPGS final : public SocialPlatforms::IAchievement, public SocialPlatforms::IAchievementDescription {
public:
    QxAchievementGPGS() = default;
    explicit QxAchievementGPGS(const QxNativeAchievement& achievement);

    std::string id() const override { return _id; }
    void setId(std::string value) override { _id = std::move(value); }
    bool hidden() const override { return state == QxAchievementState::Hidden; }
    std::string title() const override { return _title; }
    std::string achievedDescription() const override { return _achievedDescription; }
    std::string unachievedDescription() const override { return _achievedDescription; }
    int points() const override { return _points; }
    std::shared_ptr<Engine::Texture2D> image() const override { return nullptr; }
    double percentCompleted() const override { return _percentCompleted; }
    void setPercentCompleted(double value) override { _percentCompleted = value; }
    bool completed() const override { return state == QxAchievementState::Unlocked; }
    Runtime::DateTime lastReportedDate() const override { return _lastReportedDate; }
    void ReportProgress(ReportCallback callback) override;

    bool IsIncremental() const noexcept { return type == QxAchievementType::Incremental; }
    double CalculatePercentCompleted() const noexcept;

    int currentSteps = 0;
    int totalSteps = 0;
    QxAchievementState state = QxAchievementState::Unlocked;
    QxAchievementType type = QxAchievementType::Standart;

private:
    std::string _id;
    double _percentCompleted = 0.0;
    Runtime::DateTime _lastReportedDate;
    std::string _title;
    std::string _achievedDescription;
    int _points = 0;
};
