#pragma once
// The advertising room: the one service through which the game asks for ads, its placement rules, the format
// controllers and the contract every ad provider meets.
//
// Main types (namespace Modules::Advertising):
// - AdvertisingManager (over BaseAdvertisingManager): the service. The start-up queue registers it fourth; it
//   starts the providers of AdvertisingManagerSettings, answers TryShowAdByModule by format and placement, keeps
//   the banner up while one is wanted and no full-screen ad shows, and mutes the sound during full-screen ads.
// - AdvertisingPlacementsController: placement name → rule, per format. DefaultAdvertisingTestData
//   (IInGameAdvertisingAbTestData): the remote values the rules read. AdsRewardedVideoPlacementsController
//   (over IAbTestRewardSettingsData): the rewarded placements' show mode and reward by level.
// - AdvertisingController<T> with InterstitialController, RewardedVideoController, BannerController and
//   CrossPromoController: per format, the first ready provider, the show, and exactly one answer per request.
// - AdAnalyticsTracker: the ad analytics events. AdsNecessaryInfoServiceImplementation: player facts from the
//   framework's managers (unused by this game, which gives its own).
//
// The ad-provider contract (the provider itself is Modules::General::Abstraction::IAdvertisingService, an
// IInitializable):
// - IEventAds and its base EventAdsImplementor: the seven module events (request, load answer, impression,
//   show, hide, click, expiry) and their raisers.
// - IBanner, IInterstitial, IRewardedVideo, ICrossPromo: the format contracts; BannerModuleImplementor,
//   InterstitialModuleImplementor, RewardedVideoModuleImplementor, CrossPromoModuleImplementor: the abstract
//   module bases a provider's modules derive from.
// What a provider must do: answer readiness truthfully and report every load answer (the manager re-asks a
// module that said "not ready" only after one of its events or a second later); after a show request it
// accepted, report the show (Success, or Error when it could not show) and, for full-screen formats, the hide
// when the ad closes; report its start through OnServiceInitialized. Module events are expected on the main
// thread; the start report may come from any thread. A provider that loses a report is released after a
// time-out (AdvertisingController.h), so it cannot block ads for the rest of the run.
//
// Threads: see each header; in short, the main thread, with provider start reports from any thread.

#include "monetization/ads/AdAnalyticsTracker.h"
#include "monetization/ads/AdsNecessaryInfoServiceImplementation.h"
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"
#include "monetization/ads/AdvertisingController.h"
#include "monetization/ads/AdvertisingManager.h"
#include "monetization/ads/AdvertisingManagerSettings.h"
#include "monetization/ads/AdvertisingPlacementsController.h"
#include "monetization/ads/AdvertisingServiceInfo.h"
#include "monetization/ads/BannerController.h"
#include "monetization/ads/BannerModuleImplementor.h"
#include "monetization/ads/BaseAdvertisingManager.h"
#include "monetization/ads/CrossPromoController.h"
#include "monetization/ads/CrossPromoModuleImplementor.h"
#include "monetization/ads/DefaultAdvertisingTestData.h"
#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/IAbTestRewardSettingsData.h"
#include "monetization/ads/IBanner.h"
#include "monetization/ads/ICrossPromo.h"
#include "monetization/ads/IEventAds.h"
#include "monetization/ads/IInGameAdvertisingAbTestData.h"
#include "monetization/ads/IInterstitial.h"
#include "monetization/ads/IRewardedVideo.h"
#include "monetization/ads/IUiAdvertisingInfo.h"
#include "monetization/ads/InterstitialController.h"
#include "monetization/ads/InterstitialModuleImplementor.h"
#include "monetization/ads/RewardedVideoController.h"
#include "monetization/ads/RewardedVideoModuleImplementor.h"
