#pragma once
// The advertising room: the one service through which the game asks for ads, and the contract every ad
// provider meets.
//
// The ad-provider contract (namespace Modules::Advertising; the provider itself is
// Modules::General::Abstraction::IAdvertisingService, an IInitializable):
// - IEventAds and its base EventAdsImplementor: the seven module events (request, load answer, impression,
//   show, hide, click, expiry) and their raisers.
// - IBanner, IInterstitial, IRewardedVideo, ICrossPromo: the format contracts; BannerModuleImplementor,
//   InterstitialModuleImplementor, RewardedVideoModuleImplementor, CrossPromoModuleImplementor: the abstract
//   module bases a provider's modules derive from.
//
// What a provider must do: answer readiness truthfully; after a show request it accepted, report the show
// (Success, or Error when it could not show) and, for full-screen formats, the hide when the ad closes; report
// its start through OnServiceInitialized. Module events are expected on the main thread; the start report may
// come from any thread.
//
// Threads: see each header.

#include "monetization/ads/BannerModuleImplementor.h"
#include "monetization/ads/CrossPromoModuleImplementor.h"
#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/IBanner.h"
#include "monetization/ads/ICrossPromo.h"
#include "monetization/ads/IEventAds.h"
#include "monetization/ads/IInterstitial.h"
#include "monetization/ads/IRewardedVideo.h"
#include "monetization/ads/InterstitialModuleImplementor.h"
#include "monetization/ads/RewardedVideoModuleImplementor.h"
