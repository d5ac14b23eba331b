#pragma once
// The native bridge's game-services part: sign-in, leaderboards, achievements and saved games through the
// in-house plug-in's game-services classes. Nothing in the game calls it yet; a host calls QxSocialGPGS::Activate
// and then the local player's sign-in.
//
// Main types:
//   SocialPlatforms::ISocialPlatform, ILocalUser, IUserProfile, IAchievement, IAchievementDescription, ILeaderboard,
//                                  IScore, Social (the active platform): the social-platform contract;
//   QxNativeAchievement, QxNativeScore, QxNativeUserProfile  the plug-in's JSON records, with QxAchievementState,
//                                  QxAchievementType, QxLeaderboardType, QxLeaderboardTimeSpan, QxGooglePermission
//                                  and LeaderboardConfiguration;
//   QxGPGSSettings                 the part's settings asset (web client id, build settings);
//   QxSocialGPGS                   the platform: activation, permissions, auth code, sign-out, achievement and
//                                  score loads and reports;
//   QxUserProfileGPGS, QxLocalUserGPGS  a player and the signed-in player with its sign-in;
//   QxAchievementGPGS, QxScoreGPGS, QxLeaderboardGPGS  the objects the loads give;
//   QxSavedGamesGPGS               the saved-progress store that never loses local changes to the cloud copy.
//
// Threads: any thread. The plug-in answers on its own threads and the callbacks run there; values those answers
// write are kept under locks. Callbacks that touch scene objects hand their work to the main thread. Settings
// assets are read on the main thread (Activate).

#include "bridge/gpgs/IAchievement.h"
#include "bridge/gpgs/IAchievementDescription.h"
#include "bridge/gpgs/ILeaderboard.h"
#include "bridge/gpgs/ILocalUser.h"
#include "bridge/gpgs/IScore.h"
#include "bridge/gpgs/ISocialPlatform.h"
#include "bridge/gpgs/IUserProfile.h"
#include "bridge/gpgs/LeaderboardConfiguration.h"
#include "bridge/gpgs/QxAchievementGPGS.h"
#include "bridge/gpgs/QxGPGSSettings.h"
#include "bridge/gpgs/QxLeaderboardGPGS.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxNativeAchievement.h"
#include "bridge/gpgs/QxNativeScore.h"
#include "bridge/gpgs/QxNativeUserProfile.h"
#include "bridge/gpgs/QxSavedGamesGPGS.h"
#include "bridge/gpgs/QxScoreGPGS.h"
#include "bridge/gpgs/QxSocialGPGS.h"
#include "bridge/gpgs/QxUserProfileGPGS.h"
#include "bridge/gpgs/Social.h"
