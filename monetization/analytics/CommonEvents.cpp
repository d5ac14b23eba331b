/*
 * Turns typed calls about ads, sessions, levels and unlocked content into named events with text
 * parameters. Each sender fills a new map, adds the session id and passes it to Send, which asks
 * for the current hub. The only state kept here is the session id, which SendSessionStart replaces
 * and the other senders read, so a session has to be started before events can be tied to it.
 * Parameter keys and event names are what the back ends receive; changing one changes the data
 * they report.
 */
#include "monetization/analytics/CommonEvents.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/CommonGameAnalyticsTracker.h"
#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/StringFormat.h"

#include <mutex>
#include <utility>

namespace Modules::Analytics {

namespace {

// Guards sessionId. It is not recursive, so nothing that calls SessionId() may run while it is
// held.
std::mutex sessionMutex;
std::string sessionId;

std::string Int(int value) {
    return Runtime::ToString(value);
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Each event needs its own map: back ends share the object, and the early hub keeps events until
// the hand-over, so reusing a map would alter events still waiting.
std::shared_ptr<CommonEvents::Parameters> Map() {
    return std::make_shared<CommonEvents::Parameters>();
}

} // namespace

// Returns a copy made under the lock; a reference would let the caller read the text while a new
// session replaces it.
std::string CommonEvents::SessionId() {
    const std::lock_guard lock(sessionMutex);
    return sessionId;
}

void CommonEvents::ResetForTests() {
    const std::lock_guard lock(sessionMutex);
    sessionId.clear();
}

void CommonEvents::Send(const std::string& eventName, std::shared_ptr<Parameters> parameters) {
    // The hub is asked for on every send, so events move from the early hub to the registered one
    // without any switch here.
    AnalyticsManager::Instance()->SendEvent(eventName, std::move(parameters));
}

// Adds the caller's entries after the standard ones; null means there are none. The clash test
// depends on what the event already holds: "time" is refused for level_finish but accepted for
// level_start, which has no such key.
void CommonEvents::AddOptional(Parameters& parameters, const std::shared_ptr<const Parameters>& optionalParameters) {
    if (optionalParameters == nullptr) {
        return;
    }
    // All keys are checked before the first insertion, so a clash leaves the map as it was. The
    // exception passes through the level sender before it reaches Send.
    for (const auto& [key, value] : *optionalParameters) {
        if (parameters.Contains(key)) {
            throw Runtime::ArgumentError(
                Runtime::Format("An item with the same key has already been added. Key: {0}", key));
        }
    }
    for (const auto& [key, value] : *optionalParameters) {
        parameters.Insert(key, value);
    }
}

void CommonEvents::SendAdRequest(const std::string& serviceName, const std::string& adModule,
                                 const std::string& adIdentifier) {
    auto parameters = Map();
    parameters->Insert("unit_id", adIdentifier);
    parameters->Insert("session_id", SessionId());
    // The name is built from both arguments: "editor" and "banner" give "editor_banner_request".
    // The other ad events with a module differ only in the last part.
    Send(Runtime::Format("{0}_{1}_request", serviceName, adModule), std::move(parameters));
}

void CommonEvents::SendAdRespond(const std::string& serviceName, const std::string& adModule, int delay,
                                 const std::string& responseResultType, const std::string& errorDescription,
                                 const std::string& adIdentifier) {
    auto parameters = Map();
    parameters->Insert("delay", Int(delay));
    parameters->Insert("unit_id", adIdentifier);
    parameters->Insert("status", responseResultType);
    parameters->Insert("error_description", errorDescription);
    parameters->Insert("session_id", SessionId());
    // The event name ends in "answer", not in the method's "respond".
    Send(Runtime::Format("{0}_{1}_answer", serviceName, adModule), std::move(parameters));
}

void CommonEvents::SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                      const std::string& adIdentifier, double revenue) {
    auto parameters = Map();
    parameters->Insert("unit_id", adIdentifier);
    // Fixed point keeps very small sums out of exponent form; 0.5 is sent as
    // "0.50000000000000000".
    parameters->Insert("af_revenue", Runtime::ToString(revenue, "F17"));
    parameters->Insert("impression_json_data", impressionJsonData);
    parameters->Insert("session_id", SessionId());
    // Takes no ad module, so impressions of all formats from one service share an event name.
    Send(Runtime::Format("af_{0}_ilrd_revenue", serviceName), std::move(parameters));
}

void CommonEvents::SendAdShow(const std::string& serviceName, const std::string& adModule,
                              const std::string& responseResultType, int delay, const std::string& errorDescription,
                              const std::string& adIdentifier, const std::string& placement) {
    auto parameters = Map();
    parameters->Insert("delay", Int(delay));
    parameters->Insert("placement", placement);
    parameters->Insert("unit_id", adIdentifier);
    parameters->Insert("status", responseResultType);
    parameters->Insert("error_description", errorDescription);
    parameters->Insert("session_id", SessionId());
    Send(Runtime::Format("{0}_{1}_show", serviceName, adModule), std::move(parameters));
}

void CommonEvents::SendAdClick(const std::string& serviceName, const std::string& adModule,
                               const std::string& adIdentifier, const std::string& placement) {
    auto parameters = Map();
    parameters->Insert("placement", placement);
    parameters->Insert("unit_id", adIdentifier);
    parameters->Insert("session_id", SessionId());
    Send(Runtime::Format("{0}_{1}_click", serviceName, adModule), std::move(parameters));
}

void CommonEvents::SendAdExpire(const std::string& serviceName, const std::string& adModule, int delay,
                                const std::string& adIdentifier) {
    auto parameters = Map();
    parameters->Insert("unit_id", adIdentifier);
    parameters->Insert("delay", Int(delay));
    parameters->Insert("session_id", SessionId());
    Send(Runtime::Format("{0}_{1}_expire", serviceName, adModule), std::move(parameters));
}

void CommonEvents::SendAdVideoReward(const std::string& adPlacement, const std::string& rewardName) {
    auto parameters = Map();
    parameters->Insert("placement", adPlacement);
    parameters->Insert("reward", rewardName);
    parameters->Insert("session_id", SessionId());
    // A fixed name, unlike the other ad events: the service that showed the video does not appear
    // in it.
    Send("af_mopub_video_reward", std::move(parameters));
}

void CommonEvents::SendAdAvailabilityCheck(const std::string& serviceName, const std::string& adModule,
                                           bool adAvailabilityStatus, const std::string& adPlacement) {
    auto parameters = Map();
    parameters->Insert("ad_availability_status", Bool(adAvailabilityStatus));
    parameters->Insert("session_id", SessionId());
    parameters->Insert("placement", adPlacement);
    Send(Runtime::Format("{0}_{1}_availability_check", serviceName, adModule), std::move(parameters));
}

// Makes the id from the clock reading, stores it, then announces it. A reading exactly one second
// after the minimum date would give "1000.00000000000000000".
void CommonEvents::SendSessionStart() {
    const Runtime::TimeSpan sinceMinimum = CommonGameAnalyticsTracker::LocalNow() - Runtime::DateTime::MinValue;
    std::string id = Runtime::ToString(sinceMinimum.TotalMilliseconds(), "F17");
    {
        // Stored before the event goes out, so anything sent in reaction to session_start already
        // carries the new id. The lock ends with this block because the send below may lead back
        // to SessionId().
        const std::lock_guard lock(sessionMutex);
        sessionId = id;
    }
    auto parameters = Map();
    // Uses the local text instead of reading the shared id again, so the event reports its own id
    // even if another thread starts a session in between.
    parameters->Insert("session_id", std::move(id));
    Send("session_start", std::move(parameters));
}

// Leaves the id in place: events sent after the finish still carry the finished session's id until
// the next start.
void CommonEvents::SendSessionFinish(int sessionLengthInSeconds) {
    auto parameters = Map();
    parameters->Insert("time", Int(sessionLengthInSeconds));
    parameters->Insert("session_id", SessionId());
    Send("session_finish", std::move(parameters));
}

void CommonEvents::SendLevelStart(int levelNumber, int attempt, const std::string& levelId,
                                  const std::shared_ptr<const Parameters>& optionalParameters) {
    auto parameters = Map();
    parameters->Insert("level_number", Int(levelNumber));
    parameters->Insert("attempt", Int(attempt));
    parameters->Insert("session_id", SessionId());
    // An empty level id leaves the key out altogether instead of sending empty text. The caller
    // may then supply "level_id" among the optional entries without a clash.
    if (!levelId.empty()) {
        parameters->Insert("level_id", levelId);
    }
    AddOptional(*parameters, optionalParameters);
    Send("level_start", std::move(parameters));
}

void CommonEvents::SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                   const std::string& levelId,
                                   const std::shared_ptr<const Parameters>& optionalParameters) {
    auto parameters = Map();
    parameters->Insert("level_number", Int(levelNumber));
    parameters->Insert("time", Int(levelTimeInSeconds));
    // The enumerator's name is the reported value, LevelResult::Fail going out as "Fail", so
    // renaming an enumerator changes the data.
    parameters->Insert("status", Runtime::EnumName(levelResult));
    parameters->Insert("attempt", Int(attempt));
    parameters->Insert("session_id", SessionId());
    if (!levelId.empty()) {
        parameters->Insert("level_id", levelId);
    }
    AddOptional(*parameters, optionalParameters);
    Send("level_finish", std::move(parameters));
}

void CommonEvents::SendSubLevelStart(int levelNumber, int subLevelNumber) {
    auto parameters = Map();
    parameters->Insert("level_number", Int(levelNumber));
    parameters->Insert("sublevel_number", Int(subLevelNumber));
    parameters->Insert("session_id", SessionId());
    Send("sublevel_start", std::move(parameters));
}

void CommonEvents::SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds,
                                      LevelResult matchResult) {
    auto parameters = Map();
    // Here the sub-level number comes before the level number, the reverse of sublevel_start; keep
    // each event's own order.
    parameters->Insert("sublevel_number", Int(subLevelNumber));
    parameters->Insert("time", Int(matchTimeInSeconds));
    parameters->Insert("status", Runtime::EnumName(matchResult));
    parameters->Insert("level_number", Int(levelNumber));
    parameters->Insert("session_id", SessionId());
    Send("sublevel_finish", std::move(parameters));
}

// Matches have no events of their own: match 2 of level 5 goes out as sublevel_start with
// level_number "5" and sublevel_number "2".
void CommonEvents::SendMatchStart(int levelNumber, int matchNumber) {
    SendSubLevelStart(levelNumber, matchNumber);
}

void CommonEvents::SendMatchFinish(int levelNumber, int matchNumber, int matchTimeInSeconds, LevelResult matchResult) {
    SendSubLevelFinish(levelNumber, matchNumber, matchTimeInSeconds, matchResult);
}

void CommonEvents::SendUnlockContent(int levelNumber, UnlockType unlockType, const std::string& contentCategory,
                                     const std::string& contentName) {
    auto parameters = Map();
    parameters->Insert("level_number", Int(levelNumber));
    // Sent by name like the level results, so UnlockType::DailyGift becomes "DailyGift". The
    // category and the name are passed on unchecked, even when empty.
    parameters->Insert("unlock_type", Runtime::EnumName(unlockType));
    parameters->Insert("category", contentCategory);
    parameters->Insert("name", contentName);
    parameters->Insert("session_id", SessionId());
    Send("unlock_content", std::move(parameters));
}

} // namespace Modules::Analytics
