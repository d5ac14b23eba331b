#pragma once
// QxSocialGPGSPlugin: the plug-in's Google Play Games class, com.tarnkit.QxSocialGPGS.QxSocialGPGS, on the
// desktop, over the shared in-memory account (GpgsAccount.h).
//
// Native methods: "QxSocialGPGSInit" (web client id or null); "QxSocialGPGSSubmitScore" (long score, leaderboard
// id, proxy bool) answers whether the score was taken (only while signed in); "QxSocialGPGSUnlockAchievement"
// (achievement id, proxy bool) likewise; "QxSocialGPGSLoadScores" (leaderboard id, leaderboard type, time span,
// row count, proxy string) and "QxSocialGPGSLoadAchievements" (proxy string) answer with the JSON texts;
// "QxSocialGPGSShowAchievementsUI" and "QxSocialGPGSShowLeaderboardUI" write a log line;
// "QxSocialGPGSGetServerAuthCode" → string or null; "QxSocialGPGSHasPermission" (int) → bool;
// "QxSocialGPGSRequestPermission" (int, proxy bool) grants it and answers true; "QxSocialGPGSSignOut".
// Answers come on the class's thread.
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"

#include <string_view>

namespace Platform::Java::Tarnkit {

class QxSocialGPGSPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxSocialGPGS.QxSocialGPGS";

    explicit QxSocialGPGSPlugin(JavaVm& vm);

    void Reset() override;
};

} // namespace Platform::Java::Tarnkit
