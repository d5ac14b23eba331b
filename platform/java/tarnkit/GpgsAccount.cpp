#include "platform/java/tarnkit/GpgsAccount.h"

#include "runtime/Guid.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

namespace Platform::Java::Tarnkit {

namespace {

constexpr const char* kPlayerId = "desktop-player";

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

nlohmann::json ScoreObject(std::int64_t score, std::int64_t when) {
    return {{"score", score},
            {"timestampMillis", when},
            {"displayScore", std::to_string(score)},
            {"playerId", kPlayerId},
            {"rank", 1}};
}

} // namespace

GpgsAccount& GpgsAccount::Shared() {
    static GpgsAccount account;
    return account;
}

bool GpgsAccount::SignIn() {
    const std::lock_guard lock(mutex_);
    if (signInSucceeds_) {
        signedIn_ = true;
    }
    return signedIn_;
}

void GpgsAccount::SignOut() {
    const std::lock_guard lock(mutex_);
    signedIn_ = false;
}

bool GpgsAccount::SignedIn() const {
    const std::lock_guard lock(mutex_);
    return signedIn_;
}

void GpgsAccount::SetSignInAnswer(bool succeeds) {
    const std::lock_guard lock(mutex_);
    signInSucceeds_ = succeeds;
}

void GpgsAccount::SetWebClientId(std::optional<std::string> id) {
    const std::lock_guard lock(mutex_);
    webClientId_ = std::move(id);
}

std::optional<std::string> GpgsAccount::ServerAuthCode() const {
    const std::lock_guard lock(mutex_);
    if (!signedIn_ || !webClientId_.has_value() || webClientId_->empty()) {
        return std::nullopt;
    }
    return "4/" + Runtime::Guid::NewGuid().ToString("N");
}

bool GpgsAccount::HasPermission(std::int32_t permission) const {
    const std::lock_guard lock(mutex_);
    return permissions_.count(permission) != 0;
}

void GpgsAccount::Grant(std::int32_t permission) {
    const std::lock_guard lock(mutex_);
    permissions_.insert(permission);
}

std::optional<std::string> GpgsAccount::PlayerJson() const {
    const std::lock_guard lock(mutex_);
    if (!signedIn_) {
        return std::nullopt;
    }
    const nlohmann::json player = {{"id", kPlayerId}, {"name", "Desktop Player"}, {"displayName", "Desktop Player"},
                                   {"title", ""},     {"iconImageUri", ""},       {"hiResImageUri", ""}};
    return player.dump();
}

bool GpgsAccount::SubmitScore(std::int64_t score, const std::string& leaderboard) {
    const std::lock_guard lock(mutex_);
    if (!signedIn_) {
        return false;
    }
    auto [entry, added] = bestScores_.try_emplace(leaderboard, score, NowMillis());
    if (!added && score > entry->second.first) {
        entry->second = {score, NowMillis()};
    }
    return true;
}

std::string GpgsAccount::ScoresJson(const std::string& leaderboard, std::int32_t type, std::int32_t rows) const {
    const std::lock_guard lock(mutex_);
    const auto found = bestScores_.find(leaderboard);
    if (type == 0) {
        return found == bestScores_.end() ? nlohmann::json::object().dump()
                                          : ScoreObject(found->second.first, found->second.second).dump();
    }
    nlohmann::json scores = nlohmann::json::array();
    if (found != bestScores_.end() && rows > 0) {
        scores.push_back(ScoreObject(found->second.first, found->second.second));
    }
    return scores.dump();
}

bool GpgsAccount::Unlock(const std::string& achievement) {
    const std::lock_guard lock(mutex_);
    if (!signedIn_) {
        return false;
    }
    unlocked_.try_emplace(achievement, NowMillis());
    return true;
}

std::string GpgsAccount::AchievementsJson() const {
    const std::lock_guard lock(mutex_);
    nlohmann::json achievements = nlohmann::json::array();
    for (const auto& [id, when] : unlocked_) {
        achievements.push_back({{"id", id},
                                {"name", id},
                                {"description", ""},
                                {"xpValue", 0},
                                {"state", 0},
                                {"type", 0},
                                {"lastUpdatedTimestamp", when},
                                {"currentSteps", 0},
                                {"totalSteps", 0},
                                {"revealedImageUri", ""},
                                {"unlockedImageUri", ""}});
    }
    return achievements.dump();
}

void GpgsAccount::SaveProgress(std::string progressJson) {
    const std::lock_guard lock(mutex_);
    progress_ = std::move(progressJson);
}

std::optional<std::string> GpgsAccount::Progress() const {
    const std::lock_guard lock(mutex_);
    return progress_;
}

void GpgsAccount::DeleteProgress() {
    const std::lock_guard lock(mutex_);
    progress_.reset();
}

void GpgsAccount::Reset() {
    const std::lock_guard lock(mutex_);
    signedIn_ = false;
    signInSucceeds_ = true;
    webClientId_.reset();
    permissions_.clear();
    bestScores_.clear();
    unlocked_.clear();
    progress_.reset();
}

} // namespace Platform::Java::Tarnkit
