#pragma once
// CommonEvents: the fixed vocabulary of analytics events. Each operation builds a fresh parameter map in the
// event's order and sends it through AnalyticsManager::Instance(). Every event but the retention events carries
// the current session id under "session_id" (empty text until the first session start).
//
// Values: integers as decimal text, booleans "True" / "False", enum values by name, texts unchanged, the ad
// revenue in fixed point with 17 decimals ("F17") of the double it stands for, and the session id as the local
// time's total milliseconds since 0001-01-01 in the same format.
//
// The level events take optional entries after their standard ones; an optional key that repeats one of the
// event's standard keys is refused with ArgumentError and nothing is sent.
//
// Thread: any thread. The session id is replaced and read whole under a small lock, so an event carries the old
// or the new id, never a torn one.

#include "framework/runtime/abstraction/IEventLogger.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Analytics {

class CommonEvents final {
public:
    enum class LevelResult { Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4 };
    enum class UnlockType { Free = 0, InApp = 1, Ads = 2, Progress = 3, Roulette = 4, DailyGift = 5, Other = 6 };

    using Parameters = General::Abstraction::EventParameters;

    CommonEvents() = delete;

    static void SendAdRequest(const std::string& serviceName, const std::string& adModule,
                              const std::string& adIdentifier);
    static void SendAdRespond(const std::string& serviceName, const std::string& adModule, int delay,
                              const std::string& responseResultType, const std::string& errorDescription,
                              const std::string& adIdentifier);
    static void SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                   const std::string& adIdentifier, double revenue);
    static void SendAdShow(const std::string& serviceName, const std::string& adModule,
                           const std::string& responseResultType, int delay, const std::string& errorDescription,
                           const std::string& adIdentifier, const std::string& placement);
    static void SendAdClick(const std::string& serviceName, const std::string& adModule,
                            const std::string& adIdentifier, const std::string& placement);
    static void SendAdExpire(const std::string& serviceName, const std::string& adModule, int delay,
                             const std::string& adIdentifier);
    static void SendAdVideoReward(const std::string& adPlacement, const std::string& rewardName);
    static void SendAdAvailabilityCheck(const std::string& serviceName, const std::string& adModule,
                                        bool adAvailabilityStatus, const std::string& adPlacement);
    // A new session id from the local clock, then "session_start" with it.
    static void SendSessionStart();
    static void SendSessionFinish(int sessionLengthInSeconds);
    static void SendLevelStart(int levelNumber, int attempt, const std::string& levelId,
                               const std::shared_ptr<const Parameters>& optionalParameters = nullptr);
    static void SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                const std::string& levelId,
                                const std::shared_ptr<const Parameters>& optionalParameters = nullptr);
    static void SendSubLevelStart(int levelNumber, int subLevelNumber);
    static void SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds,
                                   LevelResult matchResult);
    static void SendMatchStart(int levelNumber, int matchNumber);
    static void SendMatchFinish(int levelNumber, int matchNumber, int matchTimeInSeconds, LevelResult matchResult);
    static void SendUnlockContent(int levelNumber, UnlockType unlockType, const std::string& contentCategory,
                                  const std::string& contentName);

    // The current session id.
    static std::string SessionId();
    // For tests: no session yet.
    static void ResetForTests();

private:
    static void Send(const std::string& eventName, std::shared_ptr<Parameters> parameters);
    static void AddOptional(Parameters& parameters, const std::shared_ptr<const Parameters>& optionalParameters);
};

BRINDLE_TYPE(CommonEvents, "Modules.Analytics", "CommonEvents");
BRINDLE_NESTED_ENUM(CommonEvents::LevelResult, CommonEvents, "LevelResult", Complete, Fail, Exit, Reload, Skip);
BRINDLE_NESTED_ENUM(CommonEvents::UnlockType, CommonEvents, "UnlockType", Free, InApp, Ads, Progress, Roulette,
                    DailyGift, Other);

} // namespace Modules::Analytics
